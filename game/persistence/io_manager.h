#pragma once
// Saves the fields of an object to a named file under the data directory's
// "Scriptables" folder and loads them back into an existing object. A name
// that would leave that folder is refused, and so is the folder itself when it
// is a link (or sits under one) that leads outside the data directory.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/nrbf.h"
#include "engine/io/result.h"
#include "game/foundation/singleton.h"
#include "game/persistence/json_save_fields.h"

class IOManager : public SceneSingleton<IOManager> {
public:
    static constexpr const char* kMissingSave = "Le nom de sauvegarde n'existe pas";

    static std::filesystem::path SaveDirectory();
    bool IsSaveDirectory(const std::string& saveName = {}) const;
    void CheckDirectory(const std::string& saveName = {}) const;

    // A refused save leaves any earlier file of that name as it was.
    template <Saveable T>
    engine::Result<void, engine::LoadError> Save(const std::string& saveName, T& scriptable) {
        JsonFieldWriter writer;
        scriptable.SaveFields(writer);
        std::string badField;
        std::optional<std::string> text = writer.Text(badField);
        if (!text) return Fail(saveName, "field " + badField + " holds text that is not UTF-8");
        return WriteText(saveName, *text);
    }

    // Overwrites the fields the file holds. A missing save logs the warning and
    // changes nothing; a broken or foreign file is reported and changes nothing.
    template <Saveable T>
    engine::Result<void, engine::LoadError> Load(const std::string& saveName, T& scriptable) {
        nlohmann::json json;
        auto read = ReadJson(saveName, json);
        if (!read) return read;
        if (json.is_null()) return {};  // missing save, already reported
        JsonFieldReader check(json, false);
        scriptable.SaveFields(check);
        if (!check.problem().empty()) return Fail(saveName, "field " + check.problem());
        JsonFieldReader apply(json, true);
        scriptable.SaveFields(apply);
        return {};
    }

    void Delete(const std::string& saveName);

private:
    engine::Result<void, engine::LoadError> WriteText(const std::string& saveName,
                                                      const std::string& text);
    engine::Result<void, engine::LoadError> ReadJson(const std::string& saveName,
                                                     nlohmann::json& out);
    static engine::Result<void, engine::LoadError> Fail(const std::string& saveName,
                                                        const std::string& what);
    // The save file's path once the folder and the name are known to stay inside, or why not.
    static engine::Result<std::filesystem::path, engine::PathError> SavePath(
        const std::string& saveName);
};
