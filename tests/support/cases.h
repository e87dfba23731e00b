// Tables of test cases that are kept in tests/data.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// An empty field in the middle is kept, but not one after a final separator: "a;;b" gives three
// fields and "a;b;" two.
inline std::vector<std::string> splitFields(const std::string& text, char separator) {
    std::vector<std::string> fields;
    std::istringstream stream(text);
    for (std::string field; std::getline(stream, field, separator);) fields.push_back(field);
    return fields;
}

// One case a line.
inline std::vector<std::vector<std::string>> readCases(const std::string& name, char separator) {
    std::vector<std::vector<std::string>> cases;
    std::ifstream file(TEST_DATA_DIR "/" + name);
    for (std::string line; std::getline(file, line);) cases.push_back(splitFields(line, separator));
    // A file that cannot be opened gives no lines, and would otherwise let a test pass without
    // cases.
    EXPECT_FALSE(cases.empty()) << name;
    return cases;
}
