INSERT INTO ExerciseQuestions (Id, ExerciseId) VALUES (501, 5), (502, 5), (503, 5), (504, 5), (505, 5);

INSERT INTO ExerciseAnswers (ExerciseQuestionId, Answer, ImagePath, MatchingAnswer, MatchingImagePath) VALUES
  (501, 'butterfly', NULL, NULL, '/pictures/butterfly.png'),
  (502, '', '/pictures/elephant.png', 'elephant', ''),
  (503, 'book', NULL, 'کتاب', NULL),
  (504, NULL, '/pictures/egg.png', NULL, '/pictures/hatching-chick.png'),
  (505, 'enormous', '', 'very, very big', '');
