#pragma once
// The checks of the agency game's data sheets: the eight sheets of the data folder are read as the game
// reads them at start-up (a sheet the game refuses is one fault, naming the file and the row), then every
// garment, task, card, layer, rectangle, story and picture that a row names must be there, and every
// word that a garment or a task names must be on the words page, the vocabulary the game is written in
// (an empty word, such as a base garment's type, is no word).
//
// The page's words are the first cells of its tables and the items of its lines that are lists
// ("粉色, 白色"), each split at commas ("成熟,甜美" gives two).

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace contentcheck {

class SheetCheck {
public:
    using Fault = std::function<void(const std::string& file, const std::string& cause)>;
    // Whether the story file list names a script of that name.
    using IsStory = std::function<bool(std::string_view name)>;

    static constexpr const char* kDataFolder = "data";
    static constexpr const char* kWordsPage = "WORDS.md";

    // The sheets' rectangles come from the symbols already read into the shared library.
    SheetCheck(std::filesystem::path contentFolder, IsStory isStory, Fault fault);

    void run();
    int rows() const { return rows_; }

    // The vocabulary of a words page, as above.
    static std::set<std::string, std::less<>> readWords(std::string_view page);

private:
    struct Words;
    bool placeSheets();
    void checkGarments(Words& words);
    void checkTasks(Words& words);
    void checkCards(const Words& words);
    void checkTitles();
    void checkLayers();
    void checkSettings();
    void checkFashions(const Words& words);
    bool hasPicture(const std::string& path) const;
    void fault(std::string_view sheet, const std::string& cause);

    std::filesystem::path folder_;
    IsStory isStory_;
    Fault fault_;
    int rows_ = 0;
};

} // namespace contentcheck
