#pragma once
// The reports of a test pipeline, in the data folder: "/ciresult.txt" (a line per
// case as it ends, then "True" or "False") and the HTML report "/QorTest.html".
// Names and info texts are escaped for HTML.
#include <fstream>
#include <string>
#include <vector>

namespace qor {

class QorTestReport {
public:
    enum class Result { None = 0, Success = 1, Failed = 2 };
    static const char* ResultName(Result result);
    static std::string EscapeHtml(const std::string& text);

    // The test name (the launcher's game name), the engine version and the build GUID.
    QorTestReport(std::string testName, std::string engineVersion, std::string buildGuid);

    // Deletes the reports of an earlier run.
    void DeleteOld();
    // Creates "/ciresult.txt" empty.
    void Start();
    void AddResult(const std::string& name, Result result) { AddResult(name, result, ""); }
    void AddResult(const std::string& name, Result result, const std::string& info);
    // True when no result is None or Failed.
    bool result() const;
    // The last line of "/ciresult.txt", then the HTML report.
    void Close();
    void WriteToHtml() const;

    const std::vector<std::string>& cases() const { return cases_; }
    const std::vector<Result>& results() const { return results_; }
    static std::string ResultFile();
    static std::string HtmlFile();

private:
    std::string testName_;
    std::string engineVersion_;
    std::string buildGuid_;
    std::ofstream resultFile_;
    std::vector<std::string> cases_;
    std::vector<Result> results_;
};

}  // namespace qor
