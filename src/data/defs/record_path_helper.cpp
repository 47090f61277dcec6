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

std::string QorRecordPathHelper::GetTypeNameFromExcelFileName(std::string_view fileName) {
    if (!IsInstancedExcel(fileName)) return std::string(fileName);
    const auto close = fileName.find(']');
    if (close == std::string_view::npos)
        throw OutOfRangeError("The file name '" + std::string(fileName) + "' has no ']'.");
    return std::string(fileName.substr(1, close - 1));
}

std::string QorRecordPathHelper::GetSingletonAssetFullPath(std::string_view g, std::string_view f, std::string_view n) {
    return Cat({"Assets/", g, "/Records/", f, "/", n, ".asset"});
}
std::string QorRecordPathHelper::GetSingletonExcelFullPath(std::string_view g, std::string_view f, std::string_view n) {
    return Cat({"Excels/", g, "/", f, "/", n, ".xlsx"});
}
std::string QorRecordPathHelper::GetInstancedAssetFullPath(std::string_view g, std::string_view f, std::string_view t,
                                                           std::string_view n) {
    return Cat({"Assets/", g, "/Records/", f, "/[", t, "]", n, ".asset"});
}
std::string QorRecordPathHelper::GetInstancedExcelFullPath(std::string_view g, std::string_view f, std::string_view t,
                                                           std::string_view n) {
    return Cat({"Excels/", g, "/", f, "/[", t, "]", n, ".xlsx"});
}

std::string QorRecordPathHelper::AssetFullPathToExcelFullPath(std::string_view assetFullPath) {
    std::string s = ReplaceAll(std::string(assetFullPath), "Assets/", "Excels/");
    s = ReplaceAll(std::move(s), "/Records/", "/");
    return ReplaceAll(std::move(s), ".asset", ".xlsx");
}

std::string QorRecordPathHelper::ExcelFullPathToAssetFullPath(std::string_view excelFullPath) {
    const auto first = excelFullPath.find('/');
    const auto second = first == std::string_view::npos ? first : excelFullPath.find('/', first + 1);
    if (second == std::string_view::npos)
        throw OutOfRangeError("The path '" + std::string(excelFullPath) + "' has fewer than two '/'.");
    const std::string g(excelFullPath.substr(first + 1, second - first - 1));
    std::string s = ReplaceAll(std::string(excelFullPath), "Excels/", "Assets/");
    s = ReplaceAll(std::move(s), "/" + g + "/", "/" + g + "/Records/");
    return ReplaceAll(std::move(s), ".xlsx", ".asset");
}

std::string QorRecordPathHelper::GetRecordsAssetLocation(std::string_view g, std::string_view f) {
    return Cat({"Assets/", g, "/Records/", f});
}
std::string QorRecordPathHelper::GetRecordsExcelLocation(std::string_view g, std::string_view f) {
    return Cat({"Excels/", g, "/", f});
}

}  // namespace qor
