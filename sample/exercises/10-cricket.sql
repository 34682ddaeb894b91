-- The child sees nothing but the sentence, so each one says what to look for in it.
INSERT INTO ExerciseQuestions (Id, ExerciseId, Question) VALUES
  (1001, 10, 'Which are the rhyming words? The cat is on the mat.'),
  (1002, 10, 'Is a lemon sour or salty?'),
  (1003, 10, 'Which two can you eat? I have an apple in my bag and bread in my box.'),
  (1004, 10, 'Do bees make jam or honey?'),
  (1005, 10, 'Which two are colours? A little brown goat ate all of our red flowers.');

INSERT INTO ExerciseAnswers (ExerciseQuestionId, Answer, CorrectAnswer) VALUES
  (1001, 'cat', 1), (1001, 'mat', 1),
  (1002, 'sour', 1),
  (1003, 'apple', 1), (1003, 'bread', 1),
  (1004, 'honey', 1),
  (1005, 'brown', 1), (1005, 'red', 1);
