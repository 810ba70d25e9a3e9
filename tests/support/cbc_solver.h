#pragma once

// Integer programs in LP format solved by the `cbc` command (Debian package coinor-cbc): the
// tests' references for least costs, sharing no code with the engine's own use of the solver.

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace bulex::test {

// A fresh directory under the temporary one; removed with the object. Empty path when none
// could be made.
class ScratchDirectory {
public:
    ScratchDirectory() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "bulex-cbc-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr)
            path_ = pattern;
    }
    ~ScratchDirectory() {
        std::error_code ignored;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline bool CbcInstalled() {
    return std::system("command -v cbc > /dev/null 2>&1") == 0;
}

// A sum of terms "+ 3 x1 - 1 w0" for an objective or a constraint, a few terms per line
// (the LP reader takes lines of limited length).
class LpSum {
public:
    void Add(long coefficient, const std::string& variable) {
        if (coefficient == 0)
            return;
        text_ += terms_++ % 8 == 7 ? "\n " : " ";
        text_ += coefficient < 0 ? "- " : "+ ";
        text_ += std::to_string(std::labs(coefficient)) + " " + variable;
    }
    bool Empty() const { return terms_ == 0; }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
    long terms_ = 0;
};

// Binary declarations of `variables` names, 16 a line.
class LpBinaries {
public:
    void Add(const std::string& variable) {
        text_ += count_++ % 16 == 15 ? "\n " : " ";
        text_ += variable;
    }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
    long count_ = 0;
};

struct CbcAnswer {
    std::optional<long> optimum;  // the objective cbc proved least, rounded
    std::string failure;          // otherwise why there is none, with cbc's log
};

// Solves the LP-format program `model` with cbc on one thread (ctest runs the cases side by
// side).
inline CbcAnswer SolveWithCbc(const std::string& model) {
    ScratchDirectory dir;
    if (dir.Path().empty())
        return {std::nullopt, "no temporary directory"};
    const std::filesystem::path modelFile = dir.Path() / "model.lp";
    const std::filesystem::path solution = dir.Path() / "solution.txt";
    const std::filesystem::path log = dir.Path() / "cbc.log";
    std::ofstream(modelFile) << model;
    const std::string command = "cbc '" + modelFile.string() + "' threads 1 solve solution '" +
                                solution.string() + "' > '" + log.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    auto logText = [&] {
        std::ifstream in(log);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    if (status != 0) {
        return {std::nullopt, "cbc failed (status " + std::to_string(status) +
                                  "; the Debian package coinor-cbc provides it):\n" + logText()};
    }
    std::ifstream in(solution);
    std::string verdict, rest;
    in >> verdict;
    std::getline(in, rest);
    // "Optimal - objective value 4.00000000"
    const std::string marker = "objective value";
    const std::size_t at = rest.find(marker);
    if (verdict != "Optimal" || at == std::string::npos)
        return {std::nullopt, "cbc proved no optimum: " + verdict + rest + "\n" + logText()};
    return {std::lround(std::stod(rest.substr(at + marker.size()))), {}};
}

}  // namespace bulex::test
