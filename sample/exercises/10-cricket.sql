-- Find the nouns.
INSERT INTO ExerciseQuestions (Id, ExerciseId, Question) VALUES
  (1001, 10, 'The cat sat on the mat.'),
  (1002, 10, 'Birds can fly very high.'),
  (1003, 10, 'My teacher reads us a funny story.'),
  (1004, 10, 'Look, the bus is coming!'),
  (1005, 10, 'A hungry little goat ran away and ate all of our lovely red flowers.');

INSERT INTO ExerciseAnswers (ExerciseQuestionId, Answer, CorrectAnswer) VALUES
  (1001, 'cat', 1), (1001, 'mat', 1),
  (1002, 'Birds', 1),
  (1003, 'teacher', 1), (1003, 'story', 1),
  (1004, 'bus', 1),
  (1005, 'goat', 1), (1005, 'flowers', 1);
