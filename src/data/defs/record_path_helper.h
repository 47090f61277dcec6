#pragma once
// Paths of record tables: one sheet under "Sheets/" and one asset under
// "Assets/<game>/Records/" of the same name; a many-page table's name begins
// with its record class in square brackets. Paths use '/'.
#include <string>
#include <string_view>

namespace qor {

class QorRecordPathHelper {
public:
    static bool IsInstancedSheet(std::string_view filename) { return !filename.empty() && filename[0] == '['; }
    // Fails with OutOfRangeError for a bracketed name without ']'.
    static std::string GetTypeNameFromSheetFileName(std::string_view fileName);
    static std::string GetSingletonAssetFullPath(std::string_view gameName, std::string_view folder,
                                                 std::string_view name);
    static std::string GetSingletonSheetFullPath(std::string_view gameName, std::string_view folder,
                                                 std::string_view name);
    static std::string GetInstancedAssetFullPath(std::string_view gameName, std::string_view folder,
                                                 std::string_view typeName, std::string_view name);
    static std::string GetInstancedSheetFullPath(std::string_view gameName, std::string_view folder,
                                                 std::string_view typeName, std::string_view name);
    static std::string AssetFullPathToSheetFullPath(std::string_view assetFullPath);
    // Fails with OutOfRangeError for a path with fewer than two '/'.
    static std::string SheetFullPathToAssetFullPath(std::string_view sheetFullPath);
    static std::string GetRecordsAssetLocation(std::string_view gameName, std::string_view folder);
    static std::string GetRecordsSheetLocation(std::string_view gameName, std::string_view folder);
};

}  // namespace qor
