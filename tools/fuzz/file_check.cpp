#include "fuzz/file_check.hpp"

#include "fuzz/value_shapes.hpp"

#include <vector>

namespace vek::fuzz {

namespace {

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// "<NAME>" gives NAME for an opening tag, "</NAME>" for a closing one.
bool tagName(const std::string& line, bool closing, std::string& name) {
    const std::string open = closing ? "</" : "<";
    if (!startsWith(line, open) || line.size() <= open.size() + 1 || line.back() != '>')
        return false;
    name = line.substr(open.size(), line.size() - open.size() - 1);
    for (char c : name)
        if (!(c >= 'A' && c <= 'Z') && c != '_') return false;
    return true;
}

std::optional<Finding> found(const std::string& kind, std::size_t line, const std::string& text) {
    return Finding{kind, "line " + std::to_string(line + 1) + ": \"" + text + "\""};
}

std::optional<Finding> valueFault(const std::string& line, std::size_t at) {
    if (auto kind = valueShapeFault(line)) return found(std::string(*kind), at, line);
    return std::nullopt;
}

// The lines of a notice outside its sections (`at`, in order) are judged from
// its action on, with the date of notice written just before it: the remarks
// that open a notice are free lines that may read like keys, and they end
// before the notice's keys, whose action is always written.
std::optional<Finding> noticeValueFault(const std::vector<std::string>& lines,
                                        const std::vector<std::size_t>& at) {
    std::size_t action = at.size();
    for (std::size_t k = at.size(); k-- > 0;) {
        if (startsWith(lines[at[k]], "t_action=")) {
            action = k;
            break;
        }
    }
    if (action == at.size()) return std::nullopt;
    std::size_t from = action + 1;
    if (action > 0 && startsWith(lines[at[action - 1]], "t_d_adm_ntc=")) from = action - 1;
    for (std::size_t k = from; k < at.size(); ++k)
        if (auto finding = valueFault(lines[at[k]], at[k])) return finding;
    return std::nullopt;
}

} // namespace

std::optional<Finding> checkOutputFile(const std::string& bytes, int* noticesRead) {
    if (bytes.empty()) return Finding{"empty file", ""};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D || b == 0)
            return Finding{"byte outside Windows-1252", "offset " + std::to_string(i)};
        const bool crlf = b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
        if (b == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            return Finding{"line end other than CR LF", "offset " + std::to_string(i)};
        if (b == '\r' && !crlf)
            return Finding{"line end other than CR LF", "offset " + std::to_string(i)};
    }
    if (bytes.size() < 2 || bytes.compare(bytes.size() - 2, 2, "\r\n") != 0)
        return Finding{"last line without its line end", ""};

    std::vector<std::string> lines;
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t end = bytes.find("\r\n", at);
        lines.push_back(bytes.substr(at, end - at));
        at = end + 2;
    }

    if (lines.size() < 5 || !startsWith(lines[0], "File captured on ") ||
        !startsWith(lines[1], "Processed by ") || lines[2] != "<HEAD>" ||
        !startsWith(lines[3], "t_adm=") || lines[3].size() == 6 || lines[4] != "</HEAD>")
        return Finding{"head not whole", ""};

    std::vector<std::string> open;     // the tags that are open, outermost first
    std::vector<std::size_t> ownLines; // the open notice's lines outside its sections
    std::string type;
    int notices = 0;
    bool blankAllowed = false; // the empty line after a T14 notice
    for (std::size_t i = 5; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        std::string name;
        if (open.empty()) {
            if (line.empty() && blankAllowed) {
                blankAllowed = false;
                continue;
            }
            blankAllowed = false;
            if (line == "<TAIL>") {
                if (i + 4 != lines.size() || lines[i + 2] != "</TAIL>" || !lines[i + 3].empty())
                    return found("tail not whole or not last", i, line);
                if (lines[i + 1] != "t_num_notices = " + std::to_string(notices))
                    return found("tail does not count the notices", i + 1,
                                 lines[i + 1] + "\" for " + std::to_string(notices));
                if (notices == 0) return found("tail after no notice", i, line);
                return std::nullopt;
            }
            if (line != "<NOTICE>") return found("line outside a notice", i, line);
            open.push_back("NOTICE");
            if (i + 1 >= lines.size() || !startsWith(lines[i + 1], "t_notice_type=T1"))
                return found("notice without its type", i, line);
            std::string thisType = lines[i + 1].substr(14);
            if (!type.empty() && thisType != type)
                return found("notices of two types", i + 1, lines[i + 1]);
            type = thisType;
            ownLines.clear();
            ++i;
            continue;
        }
        if (tagName(line, false, name)) {
            if (name == "NOTICE" || name == "HEAD" || name == "TAIL")
                return found("tag opened inside a notice", i, line);
            if (name == "ANTENNA" && open.back() != "NOTICE")
                return found("antenna section outside a notice's level", i, line);
            open.push_back(name);
            continue;
        }
        if (tagName(line, true, name)) {
            if (name != open.back()) return found("tags closed out of order", i, line);
            if (name == "ANTENNA" && lines[i - 1] == "<ANTENNA>")
                return found("empty antenna section", i, line);
            open.pop_back();
            if (open.empty()) {
                if (auto finding = noticeValueFault(lines, ownLines)) return finding;
                ++notices;
                if (noticesRead != nullptr) *noticesRead = notices;
                blankAllowed = type == "T14";
            }
            continue;
        }
        if (open.size() == 1)
            ownLines.push_back(i);
        else if (auto finding = valueFault(line, i))
            return finding;
    }
    if (!open.empty()) return Finding{"torn notice at the end", "inside <" + open.back() + ">"};
    if (blankAllowed) return Finding{"T14 notice without its empty line", ""};
    return std::nullopt;
}

} // namespace vek::fuzz
