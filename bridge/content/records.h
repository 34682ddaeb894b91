// The rows of the host's content database. A table bears its record's name and a column its
// property's.
#pragma once

#include "bridge/content/columns.h"

namespace content {

// The columns point at the members of this very record, so they must not outlive it, and a copy
// needs a `GetColumns` call of its own.
struct BaseModel {
  bool Active = true;
  Columns GetColumns() { return {{"Active", &Active}}; }
};

/// `Id` is the primary key; an integer one is given by the database.
template <class Key>
struct BaseId : BaseModel {
  // The braces start an integer key at 0 instead of leaving it undefined.
  Key Id{};
  RECORD(BaseId, BaseModel, Id);
};

/// An `Id` that is no key.
template <class Key>
struct BaseStringId : BaseModel {
  Key Id{};
  RECORD(BaseStringId, BaseModel, Id);
};

std::string LocalDateAndTime();

template <class Key>
struct BaseAudit : BaseId<Key> {
  // The time is taken anew for each record made, blank ones included. A row read from a table
  // without a `CreatedDate` column therefore shows the moment of reading.
  Text CreatedDate = LocalDateAndTime(), CreatedBy, UpdatedDate, UpdatedBy;
  RECORD(BaseAudit, BaseId<Key>, CreatedDate, CreatedBy, UpdatedDate, UpdatedBy);
};

struct ExerciseQuestions : BaseId<int> {
  // Optional, so that having no exercise stays distinct from exercise 0.
  std::optional<int> ExerciseId;
  Text ExerciseTypeId, Question, UrduQuestion, UrduImagePath, SindhiQuestion;
  Text ImagePath, AudioPath, TranslationImagePath;
  int Order = 0;
  Text ApplicationUserId;
  bool TextboxShow = false;
  Text Instruction;
  Decimal UrduImageSize, ImageSize, AudioSize, TranslationImageSize;
  Text InstructionAudioPath;
  Decimal InstructionAudioSize;
  Text InstructionImagePath;
  Decimal InstructionImageSize;

  // A field added above must be listed here too: `Where` looks for a property among the columns
  // and throws when it is not there, and `Fill` is given nothing but these columns.
  RECORD(ExerciseQuestions, BaseId, ExerciseId, ExerciseTypeId, Question, UrduQuestion,
         UrduImagePath, SindhiQuestion, ImagePath, AudioPath, TranslationImagePath, Order,
         ApplicationUserId, TextboxShow, Instruction, UrduImageSize, ImageSize, AudioSize,
         TranslationImageSize, InstructionAudioPath, InstructionAudioSize, InstructionImagePath,
         InstructionImageSize);
};

struct ExerciseAnswers : BaseId<int> {
  int ExerciseQuestionId = 0;
  Text Answer, ImagePath, AudioPath, SindhiAnswer, UrduAnswer;
  bool CorrectAnswer = false;
  int CorrectOrder = 0;
  Text MatchingAnswer, MatchingImagePath, MatchingAudioPath;
  Decimal ImageSize, AudioSize, MatchingImageSize, MatchingAudioSize;
  Text Explanation, ExplanationImagePath;

  RECORD(ExerciseAnswers, BaseId, ExerciseQuestionId, Answer, ImagePath, AudioPath, SindhiAnswer,
         UrduAnswer, CorrectAnswer, CorrectOrder, MatchingAnswer, MatchingImagePath,
         MatchingAudioPath, ImageSize, AudioSize, MatchingImageSize, MatchingAudioSize, Explanation,
         ExplanationImagePath);
};

}  // namespace content
