-- Each answer is a word, with its place in the sentence.
INSERT INTO ExerciseQuestions (Id, ExerciseId, Question) VALUES
  (901, 9, 'The fish swims fast.'),
  (902, 9, 'I like ripe mangoes.'),
  (903, 9, 'We walk to school together.'),
  (904, 9, 'My sister can ride a bike.'),
  (905, 9, 'When it rains, our little ducks love splashing in the muddy pond.');

INSERT INTO ExerciseAnswers (ExerciseQuestionId, Answer, CorrectOrder) VALUES
  (901, 'The', 1), (901, 'fish', 2), (901, 'swims', 3), (901, 'fast.', 4),
  (902, 'I', 1), (902, 'like', 2), (902, 'ripe', 3), (902, 'mangoes.', 4),
  (903, 'We', 1), (903, 'walk', 2), (903, 'to', 3), (903, 'school', 4),
  (903, 'together.', 5),
  (904, 'My', 1), (904, 'sister', 2), (904, 'can', 3), (904, 'ride', 4),
  (904, 'a', 5), (904, 'bike.', 6),
  (905, 'When', 1), (905, 'it', 2), (905, 'rains,', 3), (905, 'our', 4),
  (905, 'little', 5), (905, 'ducks', 6), (905, 'love', 7), (905, 'splashing', 8),
  (905, 'in', 9), (905, 'the', 10), (905, 'muddy', 11), (905, 'pond.', 12);
