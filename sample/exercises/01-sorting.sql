-- Question ids are the exercise id times 100, plus a count.
INSERT INTO ExerciseQuestions (Id, ExerciseId, Question) VALUES
  (101, 1, 'Fruit'),
  (102, 1, 'Animals'),
  (103, 1, 'Vehicles');

INSERT INTO ExerciseAnswers (ExerciseQuestionId, Answer, ImagePath) VALUES
  (101, 'grapes', '/pictures/grapes.png'),
  (101, 'mango', NULL),
  (101, 'کیلا', NULL),
  (102, 'elephant', '/pictures/elephant.png'),
  (102, 'owl', '/pictures/owl.png'),
  (102, 'rabbit', NULL),
  (103, 'bus', '/pictures/bus.png'),
  (103, 'tractor', NULL),
  (103, 'boat', NULL);
