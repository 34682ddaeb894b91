INSERT INTO ExerciseQuestions (Id, ExerciseId, Question) VALUES
  (701, 7, 'Which word rhymes with cat?'),
  (702, 7, 'What is the opposite of day?'),
  (703, 7, 'Which one is a doing word?'),
  (704, 7, 'What is a baby dog called?'),
  (705, 7, 'Yesterday I ... to school.');

INSERT INTO ExerciseAnswers (ExerciseQuestionId, Answer, CorrectAnswer) VALUES
  (701, 'hat', 1), (701, 'cup', 0), (701, 'dog', 0), (701, 'sun', 0),
  (702, 'noon', 0), (702, 'night', 1), (702, 'light', 0), (702, 'week', 0),
  (703, 'table', 0), (703, 'green', 0), (703, 'jump', 1), (703, 'apple', 0),
  (704, 'kitten', 0), (704, 'calf', 0), (704, 'chick', 0), (704, 'puppy', 1),
  (705, 'go', 0), (705, 'went', 1), (705, 'going', 0), (705, 'goes', 0);
