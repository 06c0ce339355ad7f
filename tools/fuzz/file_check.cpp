/*
 * Checks an output file in one pass and returns the first fault it finds, with a kind and where it
 * is. First the whole buffer is checked for refused bytes and bare CR or LF. Then it is split on
 * CR LF and the five head lines are checked. The rest is walked with a stack of open tags: a
 * notice opens with <NOTICE> and its type line, and a section opens only inside the section that
 * file_lines names as its enclosing one. A closing tag must match the top of the stack, and when
 * the stack empties the notice's own lines go to noticeFault. The tail must be the last four lines
 * and count the notices.
 */
#include "fuzz/file_check.hpp"

#include "fuzz/file_lines.hpp"
#include "fuzz/value_shapes.hpp"

#include <vector>

namespace vek::fuzz {

namespace {

// compare clamps the count at the end of text, so a text shorter than the prefix simply fails.
bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

std::optional<Finding> found(const std::string& kind, std::size_t line, const std::string& text) {
    return Finding{kind, "line " + std::to_string(line + 1) + ": \"" + text + "\""};
}

std::optional<Finding> valueFault(const std::string& line, std::size_t at) {
    if (auto kind = valueShapeFault(line)) return found(std::string(*kind), at, line);
    return std::nullopt;
}

// The lines of a notice outside its sections (`at`, in order, its type line
// aside). They open with the remarks, free lines written as typed, and go on
// with the notice's keys from its date of notice and action on. A correct
// program refuses remarks that read as key lines, so a key line before the
// action, but for the date just before it, was forged by the remarks; and every
// key line is the program's, whose value keeps its shape.
std::optional<Finding> noticeFault(const std::vector<std::string>& lines,
                                   const std::vector<std::size_t>& at) {
    // The type line was skipped when the notice opened, so any t_notice_type among these lines is
    // a second one; the first pass also finds the single t_action.
    std::optional<std::size_t> action;
    for (std::size_t k = 0; k < at.size(); ++k) {
        const std::string& line = lines[at[k]];
        if (startsWith(line, "t_notice_type="))
            return found("t_notice_type repeated in a notice", at[k], line);
        if (!startsWith(line, "t_action=")) continue;
        if (action) return found("t_action repeated in a notice", at[k], line);
        action = k;
    }
    // Runs only when an action was found. A date of notice is let through only when it is the last
    // own line before the action and directly above it in the file: own lines at 10, 11, 12 with
    // the date at 11 and the action at 12 pass, but a section between them breaks the adjacency.
    for (std::size_t k = 0; action && k < *action; ++k) {
        const std::string& line = lines[at[k]];
        const bool dateOfNotice =
            k + 1 == *action && at[k] + 1 == at[*action] && startsWith(line, "t_d_adm_ntc=");
        if (readsAs(line) == Reads::KeyLine && !dateOfNotice)
            return found("notice key before its action", at[k], line);
    }
    // Every own line is checked for value shape, whether or not it is a key line.
    for (std::size_t k : at)
        if (auto finding = valueFault(lines[k], k)) return finding;
    return std::nullopt;
}

} // namespace

std::optional<Finding> checkOutputFile(const std::string& bytes, int* noticesRead) {
    if (bytes.empty()) return Finding{"empty file", ""};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no character in Windows-1252, and NUL is refused as
        // well.
        if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D || b == 0)
            return Finding{"byte outside Windows-1252", "offset " + std::to_string(i)};
        // LF must follow a CR and CR must come before an LF; in "a\r\rb\r\n", the first CR fails
        // at offset 1.
        const bool crlf = b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
        if (b == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            return Finding{"line end other than CR LF", "offset " + std::to_string(i)};
        if (b == '\r' && !crlf)
            return Finding{"line end other than CR LF", "offset " + std::to_string(i)};
    }
    // The byte loop alone would pass a file whose last line has no line end.
    if (bytes.size() < 2 || bytes.compare(bytes.size() - 2, 2, "\r\n") != 0)
        return Finding{"last line without its line end", ""};

    std::vector<std::string> lines;
    // Every CR is paired with an LF and the file ends in CR LF, so find never returns npos here
    // and the loop stops exactly at the end, leaving no trailing empty line.
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t end = bytes.find("\r\n", at);
        lines.push_back(bytes.substr(at, end - at));
        at = end + 2;
    }

    // A fourth line of just "t_adm=" (size 6) has no administration value and fails.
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
        if (open.empty()) {
            // One empty line may follow a T14 notice; any other line clears the flag, so a second
            // empty line fails as a line outside a notice.
            if (line.empty() && blankAllowed) {
                blankAllowed = false;
                continue;
            }
            blankAllowed = false;
            if (line == "<TAIL>") {
                // <TAIL>, its count, </TAIL> and an empty line must be the last four lines: with
                // 20 lines, <TAIL> must be at index 16.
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
            // substr(14) takes what follows "t_notice_type=", such as "T11"; once a type has been
            // seen, every later notice must have the same one.
            if (i + 1 >= lines.size() || !startsWith(lines[i + 1], "t_notice_type=T1"))
                return found("notice without its type", i, line);
            std::string thisType = lines[i + 1].substr(14);
            if (!type.empty() && thisType != type)
                return found("notices of two types", i + 1, lines[i + 1]);
            type = thisType;
            ownLines.clear();
            // Steps over the type line, so it never joins ownLines.
            ++i;
            continue;
        }
        const Reads reads = readsAs(line);
        if (reads == Reads::Tag) {
            const TagLine tag = readTag(line);
            if (!tag.fault.empty()) return found(std::string(tag.fault), i, line);
            if (!tag.closing) {
                // Empty for unknown tags and for the file-level HEAD, NOTICE and TAIL, none of
                // which may open inside a notice.
                const std::string_view enclosing = enclosingSection(tag.name);
                if (enclosing.empty()) return found("tag opened inside a notice", i, line);
                if (enclosing != open.back())
                    return found(tag.name == "ANTENNA" ? "antenna section outside a notice's level"
                                                       : "section opened out of its place",
                                 i, line);
                open.push_back(tag.name);
                continue;
            }
            if (tag.name != open.back()) return found("tags closed out of order", i, line);
            // A closing antenna tag right after its opening tag means the antenna section is
            // empty.
            if (tag.name == "ANTENNA" && lines[i - 1] == "<ANTENNA>")
                return found("empty antenna section", i, line);
            open.pop_back();
            // The notice is whole here: its own lines are judged, and noticesRead is updated at
            // once, so it holds the count read so far even when a later line faults.
            if (open.empty()) {
                if (auto finding = noticeFault(lines, ownLines)) return finding;
                ++notices;
                if (noticesRead != nullptr) *noticesRead = notices;
                blankAllowed = type == "T14";
            }
            continue;
        }
        // A key line must belong to the innermost open section; after that check it still goes to
        // the shape checks below.
        if (reads == Reads::KeyLine) {
            if (auto kind = keyLineFault(line, open.back()))
                return found(std::string(*kind), i, line);
        }
        // Lines directly inside NOTICE wait for noticeFault, which needs them all; lines deeper in
        // are checked for shape at once.
        if (open.size() == 1)
            ownLines.push_back(i);
        else if (auto finding = valueFault(line, i))
            return finding;
    }
    // A file that ends with tags still open is reported with the innermost one.
    if (!open.empty()) return Finding{"torn notice at the end", "inside <" + open.back() + ">"};
    if (blankAllowed) return Finding{"T14 notice without its empty line", ""};
    return std::nullopt;
}

} // namespace vek::fuzz
