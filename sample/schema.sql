-- The two tables that the player reads. A real host's may have more columns, or fewer.
CREATE TABLE ExerciseQuestions (
  Id INTEGER PRIMARY KEY AUTOINCREMENT,
  Active INTEGER NOT NULL DEFAULT 1,
  ExerciseId INTEGER,
  Question TEXT,
  ImagePath TEXT,
  Instruction TEXT
);

CREATE TABLE ExerciseAnswers (
  Id INTEGER PRIMARY KEY AUTOINCREMENT,
  Active INTEGER NOT NULL DEFAULT 1,
  ExerciseQuestionId INTEGER NOT NULL,
  Answer TEXT,
  ImagePath TEXT,
  CorrectAnswer INTEGER DEFAULT 0,
  CorrectOrder INTEGER DEFAULT 0,
  MatchingAnswer TEXT,
  MatchingImagePath TEXT,
  Explanation TEXT
);
