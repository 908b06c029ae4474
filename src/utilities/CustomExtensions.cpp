/*
 * Lists an object's direct children through its transform and raises errors that name the object's
 * path and the raising code.
 */
#include "utilities/CustomExtensions.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/scene/Transform.h"

namespace utilities {

std::vector<engine::Object*> CustomExtensions::GetChildObjects(const engine::Object& object) {
    return object.GetTransform().ChildObjects();
}

void CustomExtensions::ThrowException(const engine::Object& object, std::string_view message,
                                      std::source_location where) {
    // The stem drops folders and extension: "src/ui/Panel.cpp" becomes "Panel".
    const std::string file = std::filesystem::path(where.file_name()).stem().string();
    throw ObjectError(fmt::format("{} at {} => {} => {}", message, object.Path(), file, where.function_name()));
}

}  // namespace utilities
