/*
 * Turns the typed words of a console command into typed values and runs the command's function
 * with them. Invoke converts word by word through QorConsoleConvert, which picks ReadNumber or
 * ReadBool by the declared type and turns their false result into an exception. Usage prints the
 * same parameter table that drives the conversion.
 */
#include "foundation/util/console_services.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace qor {
namespace {

// from_chars reads the invariant form whatever the process locale is.
template <class T>
bool ReadNumber(const std::string& word, T& value) {
    const char* begin = word.data();
    const char* end = begin + word.size();
    if constexpr (std::is_floating_point_v<T>) {
        const auto [stop, error] = std::from_chars(begin, end, value, std::chars_format::general);
        // from_chars also reads "inf" and "nan", hence the finite test; stop == end refuses a word
        // with a tail, such as "1.5x".
        return begin != end && error == std::errc() && stop == end && std::isfinite(value);
    } else {
        const auto [stop, error] = std::from_chars(begin, end, value);
        // "1e3" stops at the e and is refused here, though it reads as a float; a number beyond
        // the range of T sets error instead of wrapping.
        return begin != end && error == std::errc() && stop == end;
    }
}

bool ReadBool(const std::string& word, bool& value) {
    std::string lower;
    for (const char ch : word) lower += static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
    if (lower != "true" && lower != "false") return false;
    value = lower == "true";
    return true;
}

}  // namespace

std::string_view QorConsoleTypeName(QorConsoleType type) {
    switch (type) {
        case QorConsoleType::Int: return "int";
        case QorConsoleType::Float: return "float";
        case QorConsoleType::Double: return "double";
        case QorConsoleType::Bool: return "bool";
        case QorConsoleType::String: return "string";
    }
    return "string";
}

QorConsoleValue QorConsoleConvert(QorConsoleType type, const std::string& word) {
    bool ok = false;
    QorConsoleValue value;
    switch (type) {
        case QorConsoleType::Int: {
            int number = 0;
            ok = ReadNumber(word, number);
            // The type assigned selects the variant alternative, which must be the one the
            // command's std::get asks for. After a failed read the value is dropped by the throw
            // below.
            value = number;
            break;
        }
        case QorConsoleType::Float: {
            float number = 0;
            ok = ReadNumber(word, number);
            value = number;
            break;
        }
        case QorConsoleType::Double: {
            double number = 0;
            ok = ReadNumber(word, number);
            value = number;
            break;
        }
        case QorConsoleType::Bool: {
            bool flag = false;
            ok = ReadBool(word, flag);
            value = flag;
            break;
        }
        case QorConsoleType::String: return word;
    }
    if (!ok) {
        throw std::invalid_argument("'" + word + "' is not a valid " + std::string(QorConsoleTypeName(type)) + ".");
    }
    return value;
}

std::optional<std::string> QorConsoleCommand::Invoke(std::span<const std::string> words) const {
    // Checked first, since the loop below indexes the fixed parameters array by word.
    if (words.size() != parameterCount) {
        throw std::invalid_argument(std::string(name) + " takes " + std::to_string(parameterCount) +
                                    " arguments, not " + std::to_string(words.size()) + ".");
    }
    std::vector<QorConsoleValue> values;
    values.reserve(words.size());
    // Conversion finishes before the call, so a bad last word means the function does not run at
    // all.
    for (std::size_t i = 0; i < words.size(); ++i) values.push_back(QorConsoleConvert(parameters[i].type, words[i]));
    return call(values);
}

std::string QorConsoleCommand::Usage() const {
    // One int parameter called count gives "name( int count )  help".
    std::string line(name);
    line += "( ";
    for (const QorConsoleParameter& parameter : Parameters()) {
        line += QorConsoleTypeName(parameter.type);
        line += ' ';
        line += parameter.name;
        line += ' ';
    }
    line += ")  ";
    line += help;
    return line;
}

}  // namespace qor
