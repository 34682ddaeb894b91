#pragma once

#include <map>

#include "bridge/content/records.h"
#include "engine/scene/component.h"

namespace content {

/// Deletes the player's copy of the packaged database when the scene names another version.
class LoadDBPathInMainThread final : public engine::Component {
 public:
  static inline engine::Ref<LoadDBPathInMainThread> Instance;

  float currentDBVersion = 1;

  void UpdateDB();
  void Declare(engine::Members& members) override { FIELDS(currentDBVersion); }

 protected:
  void Awake() override { Instance = this; }
  void OnEnable() override;

 private:
  std::filesystem::path _persistantDBFilePath;
};

/// Holds one exercise's content for a scene that wants a place to keep it.
class TemplateDataScript final : public engine::Component {
 public:
  std::map<int, std::vector<ExerciseQuestions>> exerciseQuestionData;
  ExerciseQuestions ExerciseQuestion;
  std::vector<ExerciseAnswers> ExerciseQuestionAnswer;
};

}  // namespace content
