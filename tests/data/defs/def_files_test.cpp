/*
 * Checks the string conversions between sheet paths and record asset paths, and the lookups on
 * record files held in memory. The path tests pass literal strings to static helpers, so no file
 * on disk is touched. The lookup test fills a record file page by page and then queries it by
 * record id, line id and page name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/defs/def_files.h"
#include "data/defs/record_path_helper.h"
#include "foundation/errors/errors.h"

namespace qor {
namespace {

using P = QorRecordPathHelper;

// Catches the two path conversions not being inverse on a record table path.
TEST(RecordPathHelper, SheetAndAssetPaths) {
    EXPECT_EQ(P::SheetFullPathToAssetFullPath("Sheets/Vexa/Level/Stages.sheet"),
              "Assets/Vexa/Records/Level/Stages.asset");
    EXPECT_EQ(P::AssetFullPathToSheetFullPath("Assets/Vexa/Records/Level/Stages.asset"),
              "Sheets/Vexa/Level/Stages.sheet");
    EXPECT_EQ(P::GetSingletonAssetFullPath("Vexa", "Level", "Stages"), "Assets/Vexa/Records/Level/Stages.asset");
    EXPECT_EQ(P::GetSingletonSheetFullPath("Vexa", "Level", "Stages"), "Sheets/Vexa/Level/Stages.sheet");
    EXPECT_EQ(P::GetInstancedAssetFullPath("Vexa", "Drop", "DropRow", "Table"),
              "Assets/Vexa/Records/Drop/[DropRow]Table.asset");
    EXPECT_EQ(P::GetInstancedSheetFullPath("Vexa", "Drop", "DropRow", "Table"),
              "Sheets/Vexa/Drop/[DropRow]Table.sheet");
    EXPECT_EQ(P::GetRecordsAssetLocation("Vexa", "Level"), "Assets/Vexa/Records/Level");
    EXPECT_EQ(P::GetRecordsSheetLocation("Vexa", "Level"), "Sheets/Vexa/Level");
    // The path goes straight from the root to the file name, with no segment to place before
    // Records, so the conversion throws.
    EXPECT_THROW(P::SheetFullPathToAssetFullPath("Sheets/Stages.sheet"), OutOfRangeError);
}

TEST(RecordPathHelper, TypeNames) {
    EXPECT_TRUE(P::IsInstancedSheet("[Row]Table"));
    EXPECT_FALSE(P::IsInstancedSheet("Table"));
    EXPECT_EQ(P::GetTypeNameFromSheetFileName("[DropRow]Table"), "DropRow");
    EXPECT_EQ(P::GetTypeNameFromSheetFileName("Table"), "Table");
    EXPECT_THROW(P::GetTypeNameFromSheetFileName("[DropRow"), OutOfRangeError);
}

struct Row : QorSingletonRecord {};

// Catches a lookup returning the last duplicate or reading past the first page.
TEST(RecordFiles, FindRecordIndexAndDisplayName) {
    QorSingletonRecordFile file;
    // A file without pages throws, whereas a page without a match gives -1 or null.
    EXPECT_THROW(file.FindRecordIndex(1), OutOfRangeError);
    file.pages.push_back(QorRecordPage{std::string("Main"), {}});
    // Rows land at indexes 0, 1 and 2 with line ids 50, 70 and 70; the equal pair tells a first
    // match from a last one.
    for (int id : {5, 7, 7}) {
        auto r = std::make_shared<Row>();
        r->id = id;
        r->lineId = id * 10;
        file.pages[0].records.push_back(r);
    }
    EXPECT_EQ(file.FindRecordIndex(7), 1);
    EXPECT_EQ(file.FindRecordIndex(6), -1);
    EXPECT_EQ(file.FindRecord(6), nullptr);
    EXPECT_EQ(file.FindRecord(5)->lineId, 50);
    // A page's GetRecord takes the line id, not the record id.
    EXPECT_EQ(file.pages[0].GetRecord(70), file.pages[0].records[1].get());

    QorInstancedRecordFile book;
    book.SetName("[DropRow]Table");
    EXPECT_EQ(book.displayName(), "Table");
    book.SetName("Plain");
    EXPECT_EQ(book.displayName(), "Plain");
    EXPECT_EQ(book.GetPage(std::string("Main")), nullptr);
}

}  // namespace
}  // namespace qor
