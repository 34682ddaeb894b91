// The rest of the host's content schema. No activity reads these tables.
#pragma once

#include "bridge/content/records.h"

namespace content {

// RECORD makes the struct's name the table's name and adds the listed properties to those of
// BaseAudit, so a property declared here but left off the list would be neither read nor written.
// The columns hold pointers into this very object: fetch them again for a copy, and don't let them
// outlive the record.
struct Exercises : BaseAudit<int> {
  Text GradeId, SubjectId;
  std::optional<int> TopicId;
  Text SubTopicId, ExerciseTitle, UrduTitle, UrduTitleImagePath, SindhiTitle;
  // An absent value is written as NULL, which keeps an unset id apart from 0.
  std::optional<int> ExerciseId, ReadaloudId;
  Text Instruction;
  int Order = 0;
  Text InstructionSoundPath, TranslationImagePath, UrduInstructionImage;
  int TotalMarks = 0, TotalQuestions = 0;
  float Timer = 0;
  Text Description;
  std::optional<int> IsQuiz;
  Text Path;
  std::optional<bool> Reviewed;
  Text ExerciseTypeId;
  bool IsZoom = false, IsSquare = false;
  // Decimal keeps its digits as text, so 1.25 is written back as it was read, without a float's
  // rounding.
  Decimal UrduTitleImageSize, InstructionSoundSize, TranslationImageSize, UrduInstructionImageSize;
  bool IsDownloaded = false, UrduTitleImageIsDownloaded = false;

  RECORD(Exercises, BaseAudit, GradeId, SubjectId, TopicId, SubTopicId, ExerciseTitle, UrduTitle,
         UrduTitleImagePath, SindhiTitle, ExerciseId, ReadaloudId, Instruction, Order,
         InstructionSoundPath, TranslationImagePath, UrduInstructionImage, TotalMarks,
         TotalQuestions, Timer, Description, IsQuiz, Path, Reviewed, ExerciseTypeId, IsZoom,
         IsSquare, UrduTitleImageSize, InstructionSoundSize, TranslationImageSize,
         UrduInstructionImageSize, IsDownloaded, UrduTitleImageIsDownloaded);
};

struct Topics : BaseAudit<int> {
  // Needed because the constructor below suppresses the implicit default one, and a row can only
  // be read into a record that already exists.
  Topics() = default;
  Topics(Text topicName, Text gradeID, Text subjectID, int order, Text iconPath)
      : TopicName(std::move(topicName)),
        GradeId(std::move(gradeID)),
        SubjectId(std::move(subjectID)),
        Order(order),
        IconPath(std::move(iconPath)) {}

  Text TopicName, GradeId, SubjectId;
  int Order = 0;
  Text IconPath, Description, UrduTopicName, UrduIconPath;
  Decimal IconSize, UrduIconSize;
  bool IsDownloaded = false;

  RECORD(Topics, BaseAudit, TopicName, GradeId, SubjectId, Order, IconPath, Description,
         UrduTopicName, UrduIconPath, IconSize, UrduIconSize, IsDownloaded);
};

// A text key is written by every insert; only an int key is left for SQLite to give in a plain
// insert.
struct SubTopic : BaseAudit<Text> {
  std::optional<int> TopicId;
  Text IconPath;
  Decimal IconSize;
  RECORD(SubTopic, BaseAudit, TopicId, IconPath, IconSize);
};

struct Subjects : BaseAudit<Text> {
  Text IconPath, Description;
  Decimal IconSize;
  bool IsDownloaded = false;
  RECORD(Subjects, BaseAudit, IconPath, Description, IconSize, IsDownloaded);
};

struct Grades : BaseAudit<Text> {
  Text IconPath;
  Decimal IconSize;
  RECORD(Grades, BaseAudit, IconPath, IconSize);
};

// With no names after the base, RECORD adds no columns but still gives the type its table name.
struct ExerciseTypes : BaseAudit<Text> {
  RECORD(ExerciseTypes, BaseAudit);
};

struct Tag : BaseAudit<Text> {
  RECORD(Tag, BaseAudit);
};

struct QuizType : BaseAudit<Text> {
  RECORD(QuizType, BaseAudit);
};

struct ModeTypes : BaseAudit<Text> {
  RECORD(ModeTypes, BaseAudit);
};

struct VideoType : BaseAudit<Text> {
  RECORD(VideoType, BaseAudit);
};

struct BaseContentMedia : BaseAudit<int> {
  Text FileType, Path, FileName;
  Decimal FileSize;
  RECORD(BaseContentMedia, BaseAudit, FileType, Path, FileName, FileSize);
};

// GetColumns yields the columns of BaseContentMedia first, then these. The new kTable hides the
// inherited one, so rows go to the Audio table.
struct Audio : BaseContentMedia {
  // The type is qualified because the member takes the name Text for itself within the struct.
  content::Text Text;
  int Order = 0;
  bool IsPrompt = false, IsBackground = false;
  int SlideCount = 0;
  RECORD(Audio, BaseContentMedia, Text, Order, IsPrompt, IsBackground, SlideCount);
};

struct Image : BaseContentMedia {
  content::Text Text;
  int Order = 0;
  bool IsBackground = false;
  RECORD(Image, BaseContentMedia, Text, Order, IsBackground);
};

struct ImageGroup : BaseAudit<int> {
  std::optional<int> BigImageId, SmallImageId;
  RECORD(ImageGroup, BaseAudit, BigImageId, SmallImageId);
};

struct ExerciseModeDetail : BaseAudit<int> {
  int ExerciseId = 0;
  Text ModeTypeId;
  RECORD(ExerciseModeDetail, BaseAudit, ExerciseId, ModeTypeId);
};

}  // namespace content
