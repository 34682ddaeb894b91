INSERT INTO ExerciseQuestions (Id, ExerciseId, Question) VALUES
  (201, 2, 'Mammals'),
  (202, 2, 'Birds'),
  (203, 2, 'Reptiles'),
  (204, 2, 'Fish');

INSERT INTO ExerciseAnswers (ExerciseQuestionId, Answer, ImagePath) VALUES
  (201, 'dolphin', '/pictures/dolphin.png'),
  (201, 'whale', NULL),
  (201, 'bat', NULL),
  (202, 'penguin', '/pictures/penguin.png'),
  (202, 'ostrich', NULL),
  (202, 'parrot', '/pictures/parrot.png'),
  (203, 'turtle', '/pictures/turtle.png'),
  (203, 'lizard', NULL),
  (203, 'crocodile', '/pictures/crocodile.png'),
  (204, 'shark', '/pictures/shark.png'),
  (204, 'salmon', NULL);
