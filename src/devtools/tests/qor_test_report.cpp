/*
 * Records the outcome of each test case and reports it in two forms: a text file that grows while
 * the run goes on and an HTML page written in one piece at the end. AddResult feeds both, sending
 * a line to the open stream and keeping a finished HTML paragraph in memory. The calls belong in
 * the order DeleteOld, Start, AddResult per case, Close, because the text lines need the stream
 * that Start opens and Close adds the verdict over the results gathered so far.
 */
#include "devtools/tests/qor_test_report.h"

#include <ctime>
#include <filesystem>
#include <system_error>

#include "foundation/log/qor_logger.h"
#include "platform/engine/io/atomic_file.h"
#include "runtime/loop/qor_data_folder.h"

namespace qor {

namespace {

// The case lines' local date and time; a report, never the simulation, reads it.
std::string LocalDateTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's own struct, so no static buffer is shared between threads.
    localtime_r(&now, &local);
    // A four-digit year gives 19 characters plus the terminator, 20 of the 32 bytes.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// An empty string has no character to find either, so it counts as blank just like one of spaces
// only.
bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

const char* QorTestReport::ResultName(Result result) {
    switch (result) {
        case Result::None: return "None";
        case Result::Success: return "Success";
        case Result::Failed: return "Failed";
    }
    return "None";
}

// Works in one pass over the input, so the '&' of an inserted entity is not escaped again: "a<b"
// becomes "a&lt;b". Escaping a text twice would show the entities to the reader.
std::string QorTestReport::EscapeHtml(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

QorTestReport::QorTestReport(std::string testName, std::string engineVersion, std::string buildGuid)
    : testName_(std::move(testName)), engineVersion_(std::move(engineVersion)), buildGuid_(std::move(buildGuid)) {}

std::string QorTestReport::ResultFile() { return QorDataFolder::persistentDataPath() + "/ciresult.txt"; }
std::string QorTestReport::HtmlFile() { return QorDataFolder::persistentDataPath() + "/QorTest.html"; }

void QorTestReport::DeleteOld() {
    std::error_code ec;
    // The error_code form does not throw, and a file that is not there is no error, so a first run
    // passes through quietly.
    std::filesystem::remove(HtmlFile(), ec);
    std::filesystem::remove(ResultFile(), ec);
}

void QorTestReport::Start() {
    resultFile_.open(ResultFile(), std::ios::binary | std::ios::trunc);
    // A failed open is only logged. Later writes to the failed stream do nothing, while the HTML
    // report is still built from memory.
    if (!resultFile_) QorLogger::Error({"Test"}, "The result file '{0}' cannot be made.", ResultFile());
}

void QorTestReport::AddResult(const std::string& name, Result result, const std::string& info) {
    results_.push_back(result);
    const std::string when = "[" + LocalDateTime() + "] " + EscapeHtml(name);
    std::string line;
    switch (result) {
        case Result::Success: line = "<p style=\"background-color:#ffffff;\">" + when + " SUCCESS</p>"; break;
        case Result::None: line = "<p style=\"background-color:#ffffff;\">" + when + " No Test</p>"; break;
        case Result::Failed:
            line = "<p style=\"background-color:#ff0000; color:#EEEEEE;\">" + when + " FAILED</p>";
            // The info text is used for failed cases only; a blank one adds no second paragraph.
            if (!Blank(info)) line += "<p>" + EscapeHtml(info) + "</p>";
            break;
    }
    cases_.push_back(std::move(line));
    // The plain text file takes the name unescaped, for example "Login Success".
    resultFile_ << name << ' ' << ResultName(result) << '\n';
    // Flushed after each case so that the lines of finished cases survive if the process dies in a
    // later one.
    resultFile_.flush();
}

// A case without a test counts against the run: Success, None gives false. With no results at all
// the loop does not run and the answer is true.
bool QorTestReport::result() const {
    for (const Result r : results_) {
        if (r != Result::Success) return false;
    }
    return true;
}

void QorTestReport::Close() {
    resultFile_ << (result() ? "True" : "False") << '\n';
    resultFile_.close();
    WriteToHtml();
}

void QorTestReport::WriteToHtml() const {
    std::string html;
    const auto line = [&html](int tabs, const std::string& text) {
        html.append(static_cast<std::size_t>(tabs), '\t');
        html += text;
        html += "\r\n";
    };
    line(0, "<html>");
    line(1, "<head>");
    line(2, "<title>Test Report</title>");
    line(1, "</head>");
    line(1, "<body>");
    line(2, "<div style=\"background-color:#FFA500;\">");
    line(3, "<p><b>" + EscapeHtml(testName_) + " Test Report</b></p>");
    line(2, "</div>");
    line(2, "<div style=\"background-color:#EEEEEE;\">");
    line(3, "<p><small>Engine version</small> " + EscapeHtml(engineVersion_) + "</p>");
    line(3, "<p><small>Build GUID</small> " + EscapeHtml(buildGuid_) + "</p>");
    line(2, "</div>");
    // The stored lines were escaped by AddResult and contain markup of their own, so they go in as
    // they are.
    for (const std::string& c : cases_) html += "\t\t\t" + c + "\n";
    line(1, "</body>");
    line(0, "</html>");
    // A failed write is logged and goes no further, so it does not end the test run.
    try {
        engine::WriteFileAtomically(HtmlFile(),
                                    std::span(reinterpret_cast<const std::uint8_t*>(html.data()), html.size()));
    } catch (const std::exception& e) {
        QorLogger::Error({"Test"}, "The report '{0}' cannot be written: {1}", HtmlFile(), e.what());
    }
}

}  // namespace qor
