/*
 * Turns a catalogue's JSON text into plain records, giving up the whole text at the first value of
 * the wrong kind. Each public reader passes ReadRecord a lambda that builds its record from the
 * parsed root, using List for the arrays and Text and Int for the fields of their elements. These
 * helpers report trouble by throwing, and ReadRecord alone catches, turning the exception into an
 * empty result and a reason. Nothing is kept between calls.
 */
#include "Quibbo/Modules/MoreApps/CatalogueRecords.h"

#include <fmt/format.h>

#include <limits>
#include <stdexcept>

#include "platform/Json.h"

namespace Quibbo::Modules::MoreApps {
namespace {

using nlohmann::json;

// An absent key and an explicit null both give nullptr, so the readers below treat them alike. The
// pointer leads into `object` and must not outlive it.
const json* Key(const json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

std::string Text(const json& object, const char* key) {
    const json* value = Key(object, key);
    if (!value) return {};
    if (!value->is_string()) throw std::runtime_error(fmt::format("\"{}\" is not text", key));
    return value->get<std::string>();
}

int32_t Int(const json& object, const char* key) {
    const json* value = Key(object, key);
    if (!value) return 0;
    // A number written with a fraction is refused even when it is whole, such as 2.0.
    if (!value->is_number_integer()) throw std::runtime_error(fmt::format("\"{}\" is not a whole number", key));
    constexpr auto kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();
    // The value is compared in the type it is stored in, because a huge unsigned number read as
    // int64_t could turn negative and seem to fit. 2147483647 passes, 3000000000 does not.
    const bool fits = value->is_number_unsigned() ? value->get<uint64_t>() <= uint64_t(kMax)
                                                  : value->get<int64_t>() >= kMin && value->get<int64_t>() <= kMax;
    if (!fits) throw std::runtime_error(fmt::format("\"{}\" does not fit 32 bits", key));
    const auto n = value->get<int64_t>();
    return int32_t(n);
}

// An absent list gives nullopt while `[]` gives an empty vector, so callers can tell them apart.
// One bad element throws and drops the elements already read.
template <class T, class Read>
std::optional<std::vector<T>> List(const json& object, const char* key, Read read) {
    const json* value = Key(object, key);
    if (!value) return std::nullopt;
    if (!value->is_array()) throw std::runtime_error(fmt::format("\"{}\" is not a list", key));
    std::vector<T> items;
    for (const json& item : *value) {
        if (!item.is_object()) throw std::runtime_error(fmt::format("an entry of \"{}\" is not an object", key));
        items.push_back(read(item));
    }
    return items;
}

template <class Record, class Read>
std::optional<Record> ReadRecord(std::string_view text, std::string* why, Read read) {
    std::string reason;
    auto parsed = platform::ParseJson(text, &reason);
    try {
        if (!parsed) throw std::runtime_error(reason);
        if (!parsed->is_object()) throw std::runtime_error("the catalogue is not a JSON object");
        // `read` runs inside the try so that a throw from any helper ends up in `why`, which may
        // be null and is left untouched on success.
        return read(*parsed);
    } catch (const std::exception& e) {
        if (why) *why = e.what();
        return std::nullopt;
    }
}

}  // namespace

std::string GilvoStoreItemSerializable::ToString() const {
    return fmt::format("Title: {0}\nImage URL: {1}\nApp Link: {2}\nBlock Height: {3}\nBlock Width: {4}\nTags: {5}",
                       title, imageURL, appLink, blockHeight, blockWidth, tags);
}

std::optional<GilvoStoreData> ReadGilvoStoreData(std::string_view text, std::string* why) {
    return ReadRecord<GilvoStoreData>(text, why, [](const json& j) {
        GilvoStoreData d;
        d.blockDimensions = List<GilvoStoreDimensionsBlock>(j, "blockDimensions", [](const json& e) {
            return GilvoStoreDimensionsBlock{Text(e, "block"), Int(e, "width"), Int(e, "height")};
        });
        d.data = List<GilvoStoreItemSerializable>(j, "data", [](const json& e) {
            // The values fill the struct by position, and here height comes before width, the
            // reverse of the block above. Both are int32_t, so a swap would still compile.
            return GilvoStoreItemSerializable{Text(e, "title"),      Text(e, "imageURL"),  Text(e, "appLink"),
                                              Int(e, "blockHeight"), Int(e, "blockWidth"), Text(e, "tags")};
        });
        return d;
    });
}

std::optional<MoreAppData> ReadMoreAppData(std::string_view text, std::string* why) {
    // The root `{}` is a success whose list is nullopt, so a returned record does not promise any
    // entries.
    return ReadRecord<MoreAppData>(text, why, [](const json& j) {
        MoreAppData d;
        d.moreApps = List<MoreAppData::MoreApp>(j, "moreApps", [](const json& e) {
            return MoreAppData::MoreApp{Text(e, "imageLink"), Text(e, "storeLink")};
        });
        return d;
    });
}

std::optional<VideoMoreAppData> ReadVideoMoreAppData(std::string_view text, std::string* why) {
    return ReadRecord<VideoMoreAppData>(text, why, [](const json& j) {
        VideoMoreAppData d;
        d.moreApps = List<VideoMoreAppData::VideoMoreApp>(j, "moreApps", [](const json& e) {
            return VideoMoreAppData::VideoMoreApp{Text(e, "appName"),    Text(e, "videoLink"),
                                                  Text(e, "iconLink"),   Text(e, "storeLink"),
                                                  Text(e, "appleAppId"), Text(e, "campaignParameter")};
        });
        return d;
    });
}

}  // namespace Quibbo::Modules::MoreApps
