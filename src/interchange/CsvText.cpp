/*
 * Reads and writes comma-separated text. ParseCsv walks the text one character at a time, using a
 * few flags to track quoting, and builds tCsvRecord values that remember the line they start on.
 * ParseCsvTable adds the empty-file check. CsvLine writes one record, quoting only the fields that
 * need it. CsvColumn, CsvCell and CsvRecordIsEmpty read parsed records by header name and ignore
 * surrounding spaces and tabs.
 */
#include "interchange/CsvText.h"

#include <algorithm>
#include <cctype>

namespace {

// Only spaces and tabs are removed, so a text made only of blanks comes back empty.
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

bool ParseCsv(const std::string& text, std::vector<tCsvRecord>& records, std::string& error) {
    records.clear();
    // Skips a leading UTF-8 byte-order mark; a text shorter than three bytes simply starts at 0.
    std::size_t i = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    int line = 1;
    tCsvRecord record{{}, line};
    std::string field;
    bool quoted = false;     // inside a quoted field
    bool wasQuoted = false;  // the field started with a quote
    bool fieldStarted = false;
    auto endField = [&] {
        record.Fields.push_back(std::move(field));
        field.clear();
        wasQuoted = false;
        fieldStarted = false;
    };
    auto endRecord = [&] {
        endField();
        records.push_back(std::move(record));
        // The next record takes line after the break has been counted, so it stores the line it
        // starts on.
        record = tCsvRecord{{}, line};
    };
    while (i < text.size()) {
        const char c = text[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < text.size() && text[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                line += c == '\n' ? 1 : 0;
                field += c;
            }
            ++i;
            continue;
        }
        // A quote opens a field only as its first character; the closing quote leaves wasQuoted
        // set, so any later text in that field is rejected below.
        if (c == '"') {
            if (fieldStarted) {
                error = "line " + std::to_string(record.Line) +
                        ": a quote inside a field that does not start with one";
                return false;
            }
            quoted = wasQuoted = fieldStarted = true;
        } else if (c == ',') {
            endField();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++line;
            ++i;
            endRecord();
        } else if (c == '\n') {
            ++line;
            endRecord();
        } else {
            if (wasQuoted) {
                error = "line " + std::to_string(record.Line) +
                        ": text after the closing quote of a field";
                return false;
            }
            field += c;
            fieldStarted = true;
        }
        ++i;
    }
    if (quoted) {
        error = "line " + std::to_string(record.Line) + ": a quoted field is never closed";
        return false;
    }
    // Both tests are needed: "a," ends with fieldStarted false but one field already stored,
    // giving ["a", ""]; "a\n" leaves an untouched record, which is dropped.
    if (fieldStarted || !record.Fields.empty()) {
        endRecord();
    }
    return true;
}

bool ParseCsvTable(const std::string& text, std::vector<tCsvRecord>& records,
                   std::vector<std::string>& problems) {
    std::string error;
    if (!ParseCsv(text, records, error)) {
        problems.push_back(error);
        return false;
    }
    if (records.empty()) {
        problems.push_back("the file is empty; it needs a header row");
        return false;
    }
    return true;
}

// Example: {"x", "say \"hi\""} gives x,"say ""hi""" and then CR LF.
std::string CsvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (std::size_t f = 0; f < fields.size(); ++f) {
        if (f > 0) {
            line += ',';
        }
        const std::string& field = fields[f];
        if (field.find_first_of(",\"\r\n") == std::string::npos) {
            line += field;
            continue;
        }
        line += '"';
        for (char c : field) {
            line += c;
            if (c == '"') {
                line += '"';
            }
        }
        line += '"';
    }
    return line + "\r\n";
}

// Only the header cells are trimmed, not name; when headers repeat, the first match wins.
int CsvColumn(const std::vector<std::string>& header, const std::string& name) {
    for (std::size_t c = 0; c < header.size(); ++c) {
        if (SameIgnoringCase(Trimmed(header[c]), name)) {
            return static_cast<int>(c);
        }
    }
    return -1;
}

bool CsvRecordIsEmpty(const tCsvRecord& record) {
    return std::all_of(record.Fields.begin(), record.Fields.end(),
                       [](const std::string& f) { return Trimmed(f).empty(); });
}

std::string CsvProblem(const tCsvRecord& record, const std::string& text) {
    return "line " + std::to_string(record.Line) + ": " + text;
}

std::string CsvCell(const tCsvRecord& record, int column) {
    if (column < 0 || static_cast<std::size_t>(column) >= record.Fields.size()) {
        return {};
    }
    return Trimmed(record.Fields[static_cast<std::size_t>(column)]);
}
