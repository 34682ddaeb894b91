INSERT INTO ExerciseQuestions (Id, ExerciseId, Question) VALUES
  (601, 6, 'Which animal says moo?'),
  (602, 6, 'What colour is a ripe banana?'),
  (603, 6, 'What is the opposite of hot?'),
  (604, 6, 'One mouse, two ...'),
  (605, 6, 'How many days are in a week?'),
  (606, 6, 'Where does a bird lay its eggs?');

INSERT INTO ExerciseAnswers (ExerciseQuestionId, Answer, CorrectAnswer) VALUES
  (601, 'hen', 0), (601, 'cow', 1), (601, 'duck', 0), (601, 'frog', 0),
  (602, 'blue', 0), (602, 'pink', 0), (602, 'yellow', 1), (602, 'purple', 0),
  (603, 'cold', 1), (603, 'warm', 0), (603, 'wet', 0), (603, 'big', 0),
  (604, 'moose', 0), (604, 'mouse', 0), (604, 'mats', 0), (604, 'mice', 1),
  (605, 'five', 0), (605, 'seven', 1), (605, 'ten', 0), (605, 'three', 0),
  (606, 'pond', 0), (606, 'cave', 0), (606, 'nest', 1), (606, 'web', 0);
