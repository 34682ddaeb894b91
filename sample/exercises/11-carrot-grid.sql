-- Each answer is a tile; a grid holds up to sixteen.
INSERT INTO ExerciseQuestions (Id, ExerciseId, Question) VALUES
  (1101, 11, 'Find the words that rhyme with cat.'),
  (1102, 11, 'Which of these are vegetables?'),
  (1103, 11, 'Tap the action words.'),
  (1104, 11, 'Which word is the opposite of hot?'),
  (1105, 11, 'Find all the even numbers.');

INSERT INTO ExerciseAnswers (ExerciseQuestionId, Answer, CorrectAnswer) VALUES
  (1101, 'hat', 1), (1101, 'mat', 1), (1101, 'bat', 1), (1101, 'dog', 0),
  (1101, 'sun', 0), (1101, 'cup', 0), (1101, 'pen', 0), (1101, 'bed', 0),
  (1102, 'carrot', 1), (1102, 'onion', 1), (1102, 'potato', 1), (1102, 'spinach', 1),
  (1102, 'mango', 0), (1102, 'chair', 0), (1102, 'apple', 0), (1102, 'shoe', 0),
  (1102, 'milk', 0), (1102, 'egg', 0), (1102, 'bread', 0), (1102, 'pencil', 0),
  (1103, 'run', 1), (1103, 'jump', 1), (1103, 'swim', 1), (1103, 'read', 1),
  (1103, 'table', 0), (1103, 'blue', 0), (1103, 'happy', 0), (1103, 'tree', 0),
  (1103, 'ball', 0), (1103, 'soft', 0), (1103, 'river', 0), (1103, 'tall', 0),
  (1104, 'cold', 1), (1104, 'warm', 0), (1104, 'big', 0), (1104, 'wet', 0),
  (1104, 'fast', 0), (1104, 'red', 0), (1104, 'dry', 0), (1104, 'old', 0),
  (1105, '2', 1), (1105, '4', 1), (1105, '8', 1), (1105, '10', 1),
  (1105, '16', 1), (1105, '20', 1), (1105, '1', 0), (1105, '3', 0),
  (1105, '5', 0), (1105, '7', 0), (1105, '9', 0), (1105, '11', 0),
  (1105, '13', 0), (1105, '15', 0), (1105, '17', 0), (1105, '19', 0);
