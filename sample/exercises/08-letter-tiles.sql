-- Every answer is a word of the second round, and its matching answer is the clue.
INSERT INTO ExerciseQuestions (Id, ExerciseId, Question) VALUES
  (801, 8, 'Weather'),
  (802, 8, 'School'),
  (803, 8, 'The sky'),
  (804, 8, 'Animals'),
  (805, 8, 'Food');

INSERT INTO ExerciseAnswers (ExerciseQuestionId, Answer, MatchingAnswer) VALUES
  (801, 'rain', 'It falls from the clouds and makes puddles.'),
  (802, 'book', 'You turn its pages to read a story.'),
  (803, 'moon', 'It is big and round and shines at night.'),
  (804, 'zebra', 'This animal has black and white stripes.'),
  (805, 'honey', 'Bees make this sweet, sticky food.');
