INSERT INTO ExerciseQuestions (Id, ExerciseId, Question) VALUES
  (301, 3, 'Fruit'),
  (302, 3, 'Animals'),
  (303, 3, 'Toys');

-- In the order of the scene's pictures, which are shown in their stead.
INSERT INTO ExerciseAnswers (ExerciseQuestionId, Answer) VALUES
  (301, 'apple'), (301, 'banana'), (301, 'strawberry'),
  (302, 'cat'), (302, 'cow'), (302, 'duck'),
  (303, 'teddy bear'), (303, 'kite'), (303, 'ball');
