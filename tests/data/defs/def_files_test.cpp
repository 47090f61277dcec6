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
TEST(RecordPathHelper, ExcelAndAssetPaths) {
    EXPECT_EQ(P::ExcelFullPathToAssetFullPath("Excels/Vexa/Level/Stages.xlsx"),
              "Assets/Vexa/Records/Level/Stages.asset");
    EXPECT_EQ(P::AssetFullPathToExcelFullPath("Assets/Vexa/Records/Level/Stages.asset"),
              "Excels/Vexa/Level/Stages.xlsx");
    EXPECT_EQ(P::GetSingletonAssetFullPath("Vexa", "Level", "Stages"), "Assets/Vexa/Records/Level/Stages.asset");
    EXPECT_EQ(P::GetSingletonExcelFullPath("Vexa", "Level", "Stages"), "Excels/Vexa/Level/Stages.xlsx");
    EXPECT_EQ(P::GetInstancedAssetFullPath("Vexa", "Drop", "DropRow", "Table"),
              "Assets/Vexa/Records/Drop/[DropRow]Table.asset");
    EXPECT_EQ(P::GetInstancedExcelFullPath("Vexa", "Drop", "DropRow", "Table"), "Excels/Vexa/Drop/[DropRow]Table.xlsx");
    EXPECT_EQ(P::GetRecordsAssetLocation("Vexa", "Level"), "Assets/Vexa/Records/Level");
    EXPECT_EQ(P::GetRecordsExcelLocation("Vexa", "Level"), "Excels/Vexa/Level");
    EXPECT_THROW(P::ExcelFullPathToAssetFullPath("Excels/Stages.xlsx"), OutOfRangeError);
}

TEST(RecordPathHelper, TypeNames) {
    EXPECT_TRUE(P::IsInstancedExcel("[Row]Table"));
    EXPECT_FALSE(P::IsInstancedExcel("Table"));
    EXPECT_EQ(P::GetTypeNameFromExcelFileName("[DropRow]Table"), "DropRow");
    EXPECT_EQ(P::GetTypeNameFromExcelFileName("Table"), "Table");
    EXPECT_THROW(P::GetTypeNameFromExcelFileName("[DropRow"), OutOfRangeError);
}

struct Row : QorSingletonRecord {};

// Catches a lookup returning the last duplicate or reading past the first page.
TEST(RecordFiles, FindRecordIndexAndDisplayName) {
    QorSingletonRecordFile file;
    EXPECT_THROW(file.FindRecordIndex(1), OutOfRangeError);
    file.pages.push_back(QorRecordPage{std::string("Main"), {}});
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
