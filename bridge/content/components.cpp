/*
 * On enabling, compares the stored version with the scene's and, if they differ, stores the new
 * one and removes the copied database, so that LoadFromStreaming copies the packaged one again.
 */
#include "bridge/content/components.h"

#include "bridge/content/data_repository.h"
#include "engine/app.h"
#include "engine/scene/registry.h"

namespace content {

REGISTER(LoadDBPathInMainThread);
REGISTER(TemplateDataScript);

void LoadDBPathInMainThread::OnEnable() {
  _persistantDBFilePath = app().host.PersistentDataFolder() / kPackagedDatabase;
  UpdateDB();
}

void LoadDBPathInMainThread::UpdateDB() {
  const float previous = app().prefs.GetFloat("DBVersion");
  engine::Log("Previous DB version {}", previous);
  if (previous == currentDBVersion) return;
  engine::Log("Current DB version {}", currentDBVersion);
  app().prefs.SetFloat("DBVersion", currentDBVersion);
  // A file that does not exist is no error for remove.
  std::filesystem::remove(_persistantDBFilePath);
}

}  // namespace content
