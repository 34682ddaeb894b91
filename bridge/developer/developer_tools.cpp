// For trying the player on a device without the host.
#include "bridge/bridge.h"
#include "engine/scene/package.h"
#include "engine/storage/files.h"

namespace bridge {

using namespace engine;

/// Opens a package in the persistent data folder by its typed name, with a typed exercise id.
class ScenePackageManager final : public Component {
 public:
  Ref<InputField> id;

  void LoadFromLocal(Ref<InputField> inputField) {
    app().prefs.SetString(Utility::argumentsGameId, id->GetText());
    StartRoutine(LoadFromMemoryAsync(inputField->GetText()));
    Log("{}", app().prefs.GetString(Utility::argumentsGameId));
  }

  void Declare(Members& members) override {
    FIELDS(id);
    HANDLERS(LoadFromLocal);
  }

 private:
  Routine LoadFromMemoryAsync(const std::string& name) {
    // A name that would choose another folder names no file at all.
    const auto package = IsPlainFileName(name) ? app().host.PersistentDataFolder() /
                                                     (name + std::string(kPackageExtension))
                                               : std::filesystem::path();
    return LoadPackagedScene(app(), package, name);
  }
};

class AssetLoader final : public Component {
  void Start() override {
    Log("{}", app().host.PackagedAssetsFolder().string());
    Log("{}", app().host.PersistentDataFolder().string());
  }
};

/// Tells whether a typed path names a file.
class PathTest final : public Component {
 public:
  Ref<InputField> txtMsg, rootPath;

  void Check() {
    app().host.ShowToast(FileExists(txtMsg->GetText()) ? "File found!" : "File not found!");
  }

  void Declare(Members& members) override {
    FIELDS(txtMsg, rootPath);
    HANDLERS(Check);
  }

 private:
  void Start() override { rootPath->SetText(app().host.PersistentDataFolder()); }
};

/// Does nothing.
class TestCompression final : public Component {};

REGISTER(ScenePackageManager);
REGISTER(AssetLoader);
REGISTER(PathTest);
REGISTER(TestCompression);

}  // namespace bridge
