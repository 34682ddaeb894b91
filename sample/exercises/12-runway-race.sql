INSERT INTO ExerciseQuestions (Id, ExerciseId, Question, ImagePath) VALUES
  (1201, 12, 'Which of these can fly?', NULL),
  (1202, 12, 'What is this?', '/pictures/helicopter.png'),
  (1203, 12, 'Which day comes after Monday?', ''),
  (1204, 12, 'How many wheels does a bicycle have?', NULL),
  (1205, 12, 'What is this?', '/pictures/camel.png'),
  (1206, 12, 'آسمان کا رنگ کیا ہے؟', NULL),
  (1207, 12, 'Who flies an aeroplane?', NULL),
  (1208, 12, 'Is the sun a star?', NULL);

INSERT INTO ExerciseAnswers (ExerciseQuestionId, Answer, CorrectAnswer) VALUES
  (1201, 'a cow', 0), (1201, 'a parrot', 1), (1201, 'a turtle', 0),
  (1202, 'bus', 0), (1202, 'boat', 0), (1202, 'train', 0),
  (1202, 'rocket', 0), (1202, 'helicopter', 1), (1202, 'tractor', 0),
  (1203, 'Tuesday', 1), (1203, 'Friday', 0), (1203, 'Sunday', 0),
  (1204, 'one', 0), (1204, 'three', 0), (1204, 'two', 1), (1204, 'four', 0),
  (1205, 'horse', 0), (1205, 'goat', 0), (1205, 'camel', 1),
  (1206, 'سبز', 0), (1206, 'نیلا', 1), (1206, 'لال', 0),
  (1207, 'a pilot', 1), (1207, 'a farmer', 0), (1207, 'a baker', 0),
  (1208, 'yes', 1), (1208, 'no', 0);
