#include "data/defs/record_path_helper.h"

#include "foundation/errors/errors.h"

namespace qor {
namespace {

std::string ReplaceAll(std::string s, std::string_view from, std::string_view to) {
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

std::string Cat(std::initializer_list<std::string_view> parts) {
    std::string s;
    for (auto p : parts) s += p;
    return s;
}

}  // namespace

std::string QorRecordPathHelper::GetTypeNameFromSheetFileName(std::string_view fileName) {
    if (!IsInstancedSheet(fileName)) return std::string(fileName);
    const auto close = fileName.find(']');
    if (close == std::string_view::npos)
        throw OutOfRangeError("The file name '" + std::string(fileName) + "' has no ']'.");
    return std::string(fileName.substr(1, close - 1));
}

std::string QorRecordPathHelper::GetSingletonAssetFullPath(std::string_view g, std::string_view f, std::string_view n) {
    return Cat({"Assets/", g, "/Records/", f, "/", n, ".asset"});
}
std::string QorRecordPathHelper::GetSingletonSheetFullPath(std::string_view g, std::string_view f, std::string_view n) {
    return Cat({"Sheets/", g, "/", f, "/", n, ".sheet"});
}
std::string QorRecordPathHelper::GetInstancedAssetFullPath(std::string_view g, std::string_view f, std::string_view t,
                                                           std::string_view n) {
    return Cat({"Assets/", g, "/Records/", f, "/[", t, "]", n, ".asset"});
}
std::string QorRecordPathHelper::GetInstancedSheetFullPath(std::string_view g, std::string_view f, std::string_view t,
                                                           std::string_view n) {
    return Cat({"Sheets/", g, "/", f, "/[", t, "]", n, ".sheet"});
}

std::string QorRecordPathHelper::AssetFullPathToSheetFullPath(std::string_view assetFullPath) {
    std::string s = ReplaceAll(std::string(assetFullPath), "Assets/", "Sheets/");
    s = ReplaceAll(std::move(s), "/Records/", "/");
    return ReplaceAll(std::move(s), ".asset", ".sheet");
}

std::string QorRecordPathHelper::SheetFullPathToAssetFullPath(std::string_view sheetFullPath) {
    const auto first = sheetFullPath.find('/');
    const auto second = first == std::string_view::npos ? first : sheetFullPath.find('/', first + 1);
    if (second == std::string_view::npos)
        throw OutOfRangeError("The path '" + std::string(sheetFullPath) + "' has fewer than two '/'.");
    const std::string g(sheetFullPath.substr(first + 1, second - first - 1));
    std::string s = ReplaceAll(std::string(sheetFullPath), "Sheets/", "Assets/");
    s = ReplaceAll(std::move(s), "/" + g + "/", "/" + g + "/Records/");
    return ReplaceAll(std::move(s), ".sheet", ".asset");
}

std::string QorRecordPathHelper::GetRecordsAssetLocation(std::string_view g, std::string_view f) {
    return Cat({"Assets/", g, "/Records/", f});
}
std::string QorRecordPathHelper::GetRecordsSheetLocation(std::string_view g, std::string_view f) {
    return Cat({"Sheets/", g, "/", f});
}

}  // namespace qor
