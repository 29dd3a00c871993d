/*
 * Gathers resource paths as constants and works out the places of the game's own files on request.
 * The functions ask Application for the data folder at each call, so nothing here depends on that
 * folder at static initialisation.
 */
#pragma once

#include <string>

#include "engine/platform/Application.h"
#include "framework/data/SaveFiles.h"

namespace tessaline {

/// Resource folders and names, and the places of the game's files in the data folder.
struct DataPath {
    // A value that ends in a slash is a folder that a name can be added to directly: PrefabPath
    // with "imgWrong" after it gives the same text as imgWrong below. A value without one needs a
    // slash first if it is used as a folder.
    static inline const std::string ImagePath = "Images/";
    static inline const std::string AtlasPath = "Atlas/";
    static inline const std::string StageListAtlasPath = "Atlas/StageList";
    static inline const std::string SelectModeAtlasPath = "Atlas/SelectMode";
    static inline const std::string UnlockSpecialLevelsAltas = "Atlas/UIUnlockSpecialLevelsAltas";
    static inline const std::string AtlasAniCoin = "Atlas/AniCoin";
    static inline const std::string UIMainAtlas = "Atlas/UIMain";
    static inline const std::string LevelAtlas = "Atlas/Level";
    static inline const std::string PrefabPath = "Prefabs/";
    static inline const std::string UIPath = "Prefabs/UI/";
    static inline const std::string UILevel = "UILevel";
    static inline const std::string LevelUIPath = "Prefabs/Level/";
    static inline const std::string imgCorrect = "Prefabs/imgCorrect";
    static inline const std::string imgWrong = "Prefabs/imgWrong";
    static inline const std::string EmojiPath = "Prefabs/Emoji";
    static inline const std::string imgEraser = "Prefabs/imgEraser";
    static inline const std::string ItemPath = "Prefabs/Item/";
    static inline const std::string materialsPath = "Materials/";
    static inline const std::string ItemImagePath = "Images/Item/";
    static inline const std::string LvAbGroupName = "uilevel";
    static inline const std::string LevelSelectIconPath = "Images/LevelSelectIcon/";

    // The path turns into std::string by itself, which works where the native path type is narrow,
    // as on POSIX systems.
    static std::string LevelConfigFilePath() { return Application::DataFolder() / "LevelConfig"; }
    /// The save file and its backup add their suffixes to this.
    static std::string PlayerDataFilePath() { return SaveFiles::PlayerData(Application::DataFolder()); }
    /// The key that a Secret is sealed with.
    static std::string SecretKeyFilePath() { return SaveFiles::SecretKey(Application::DataFolder()); }
};

}  // namespace tessaline
