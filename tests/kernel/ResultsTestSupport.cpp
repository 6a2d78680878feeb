#include "ResultsTestSupport.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace results_test {

std::vector<ResultsBlock> ReadResultsFile(const std::string& path)
{
    std::vector<ResultsBlock> blocks;
    std::ifstream in(path);
    std::string line;
    int namesToRead = 0;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (namesToRead > 0) {
            blocks.back().components.push_back(line);
            --namesToRead;
            continue;
        }
        std::istringstream words(line);
        int first = 0;
        if (!line.empty() && (words >> first) && !blocks.empty()) {
            std::vector<double> row{static_cast<double>(first)};
            double value = 0.0;
            while (words >> value)
                row.push_back(value);
            blocks.back().rows.push_back(row);
            continue;
        }
        ResultsBlock block;
        block.name = line.substr(0, 15);
        std::istringstream fields(line.size() > 15 ? line.substr(15) : std::string());
        int field = 0;
        while (fields >> field)
            block.fields.push_back(field);
        // Names follow when the last field is not 0; a vector has two
        // components, a symmetric tensor three.
        if (block.fields.size() == 5 && block.fields[4] != 0)
            namesToRead = block.fields[2] == 2 ? 2 : 3;
        blocks.push_back(block);
    }
    return blocks;
}

} // namespace results_test
