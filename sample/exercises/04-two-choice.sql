INSERT INTO ExerciseQuestions (Id, ExerciseId, Instruction, Question) VALUES
  (401, 4, 'Choose the missing word', 'Sara is eating ___ apple.'),
  (402, 4, 'Choose the right answer', 'Which animal lays eggs?'),
  (403, 4, 'Choose the Urdu word', 'How do you say "book" in Urdu?'),
  (404, 4, 'Read the story, then choose',
   'Ali put one bean plant by a sunny window and another in a dark cupboard. He watered both every day. Which plant was greener after two weeks?');

INSERT INTO ExerciseAnswers (ExerciseQuestionId, Answer, CorrectAnswer, Explanation) VALUES
  (401, 'an', 1, 'Yes! We say "an" before a vowel sound.'),
  (401, 'a', 0, '"Apple" begins with a vowel sound, so we say "an apple".'),
  (402, 'a cat', 0, 'A cat gives birth to kittens. A hen lays eggs.'),
  (402, 'a hen', 1, 'Well done! A hen is a bird, and birds lay eggs.'),
  (403, 'کتاب', 1, 'That is right! It is read "kitaab".'),
  (403, 'قلم', 0, 'That is "qalam", a pen. A book is "kitaab".'),
  (404, 'the one by the window', 1, 'Yes! Plants need light to make their food and stay green.'),
  (404, 'the one in the cupboard', 0,
   'Water alone is not enough. Without light a plant cannot make its food, so it grows thin and its leaves turn pale and yellow.');
