#pragma once
// What the child chose on the menus, kept in memory for the life of the process (never stored).

#include <memory>
#include <string>
#include <vector>

#include "engine/data/Type.h"

/// The choice records of the selection screen.
struct SelectionSceneData {
    /// One category, sequence or game as the selection screen knows it.
    struct CategoryData {
        static void Describe(engine::Type<CategoryData>& type) {
            type.Field("categoryName", &CategoryData::categoryName)
                .Field("categoryThumbnailName", &CategoryData::categoryThumbnailName)
                .Field("categoryJsonName", &CategoryData::categoryJsonName);
        }
        std::string categoryName;
        std::string categoryThumbnailName;
        std::string categoryJsonName;
    };
    static void Describe(engine::Type<SelectionSceneData>& type) {
        type.Field("categoryDataArray", &SelectionSceneData::categoryDataArray);
    }
    std::vector<CategoryData> categoryDataArray;
};

/// The selection screen's last choice; null until the screen first starts or a category is chosen.
struct SelectionScenePreference {
    static inline std::shared_ptr<SelectionSceneData::CategoryData> CategoryData;
    /// The chosen name, empty when nothing is recorded.
    static std::string CategoryName() { return CategoryData ? CategoryData->categoryName : std::string(); }
    /// The record, made empty when missing.
    static SelectionSceneData::CategoryData& Ensure() {
        if (!CategoryData) CategoryData = std::make_shared<SelectionSceneData::CategoryData>();
        return *CategoryData;
    }
};

/// The records of a sub-selection group.
struct SubSelectionSceneData {
    /// One game of a group.
    struct GameData {
        static void Describe(engine::Type<GameData>& type) {
            type.Field("gameName", &GameData::gameName)
                .Field("gameThumbnailName", &GameData::gameThumbnailName)
                .Field("gameTemplateName", &GameData::gameTemplateName)
                .Field("bgMusicName", &GameData::bgMusicName);
        }
        std::string gameName;
        std::string gameThumbnailName;
        std::string gameTemplateName;
        std::string bgMusicName;
    };
    static void Describe(engine::Type<SubSelectionSceneData>& type) {
        type.Field("gameDataArray", &SubSelectionSceneData::gameDataArray)
            .Field("thumbnailsSpriteAtlasName", &SubSelectionSceneData::thumbnailsSpriteAtlasName);
    }
    std::vector<GameData> gameDataArray;
    std::string thumbnailsSpriteAtlasName;
};

/// The game chosen on the sub-selection screen; `GameIndex` is -1 when the game was started anywhere else.
struct SubSelectionScenePreference {
    static inline SubSelectionSceneData::GameData GameData;
    static inline int GameIndex = -1;
};
