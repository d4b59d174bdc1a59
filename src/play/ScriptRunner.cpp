/*
 * Drives the engine from a text script, one command a line, and prints the answers. Run reads
 * lines and hands each to Execute, which finds the command's row in the Commands table, splits the
 * arguments as the row says, calls the handler and then lets the engine do its work between
 * frames. Handlers look up names through Resolve or CallOperation and answer through Print or
 * Fail. A failed command is remembered in hadError_ but does not stop the script; a quit request
 * or a failing read does.
 */
#include "play/ScriptRunner.h"

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <iostream>
#include <vector>

#include "base/NumberText.h"
#include "base/Utf8.h"
#include "play/NameLookup.h"
#include "play/SessionRecorder.h"
#include "scenes/Layout.h"
#include "state/PlayerFields.h"
#include "tools/Json.h"
#include "tools/ValueText.h"

namespace tf {

// The result is either standard input or `file` itself, so the caller owns nothing new but must
// keep `file` alive while reading. On failure the reason has already been printed.
std::istream* OpenScript(const std::string& script, std::ifstream& file) {
    if (script == "-") return &std::cin;
    // A directory opens like a file and then fails on the first read: refused here, as a file
    // that cannot be opened is.
    struct stat info {};
    const char* why = nullptr;
    if (::stat(script.c_str(), &info) != 0) {
        why = std::strerror(errno);
    } else if (S_ISDIR(info.st_mode)) {
        why = std::strerror(EISDIR);
    } else {
        file.open(script);
        if (file) return &file;
        // Opening a stream need not set errno, so a general input/output error stands in when it
        // is zero.
        why = std::strerror(errno != 0 ? errno : EIO);
    }
    std::fprintf(stderr, "tapforge: cannot read the script %s: %s\n", script.c_str(), why);
    return nullptr;
}

namespace {

constexpr float kDefaultDt = 1.0f / 60.0f;
// A billion frames is half a year of play at 60 a second; a longer request is a mistake (and a
// wait whose time steps vanish against the time already passed would never end).
constexpr double kMaxFrames = 1e9;
// How much of a refused line its error line shows.
constexpr std::size_t kQuotedBytes = 40;

// Splits off the next word; the rest starts after one separating space.
std::string_view NextWord(std::string_view& rest) {
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    // Only one space after the word is dropped, which keeps the spacing of free text: from "A.b
    // hi" the word is "A.b" and the rest is " hi", its own leading space intact.
    const std::size_t end = rest.find(' ');
    std::string_view word = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return word;
}

// Strips spaces only; a tab counts as part of the text.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Reads one line (without its line break) into `line`, keeping no more than `keep` bytes of it:
// the rest of a longer line is read and dropped. False at the end of the input. A failing read
// throws, as the stream's buffer does.
bool ReadLine(std::istream& in, std::string& line, std::size_t keep) {
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    bool any = false;
    for (;;) {
        // Reading from the buffer directly lets its exceptions reach Run; the stream's own read
        // functions would catch them and only set a flag.
        const int c = buffer->sbumpc();
        // A last line without a line break still counts as a line; the next call then returns
        // false.
        if (c == std::char_traits<char>::eof()) return any;
        any = true;
        if (c == '\n') return true;
        if (line.size() < keep) line.push_back(static_cast<char>(c));
    }
}

// A frame time: finite and not negative; the default when the word is missing.
bool ParseDt(std::string_view word, float& dt) {
    if (word.empty()) {
        dt = kDefaultDt;
        return true;
    }
    // NaN and infinity must be refused here, since one such step would spoil the times it is added
    // to.
    return ParseNumber(word, dt) && std::isfinite(dt) && dt >= 0.0f;
}

// No sprite prints as a bare null, which cannot be confused with a sprite whose name is "null",
// printed in quotes.
std::string SpriteName(const Sprite* s) { return s == nullptr ? "null" : JsonString(s->name); }

// The start of a line, cut at a character boundary, as a JSON string.
std::string QuoteStart(std::string_view line) {
    // line[n] is the first byte left out. If it continues a character, the cut moves back to where
    // that character starts: with a two-byte character at offsets 39 and 40, n goes from 40 to 39
    // and the whole character is dropped.
    std::size_t n = std::min(line.size(), kQuotedBytes);
    while (n > 0 && n < line.size() && IsUtf8Continuation(static_cast<unsigned char>(line[n]))) --n;
    return JsonString(line.substr(0, n)) + (n < line.size() ? "..." : "");
}

}  // namespace

std::span<const ScriptRunner::Command> ScriptRunner::Commands() {
    // Each command once: its words, how many arguments it takes, and what runs it. A family
    // shares its first word ("pref get", "pref set").
    static constexpr Command kCommands[] = {
        {"frame", "frame [DT]", 0, 1, false, &ScriptRunner::Frame},
        {"frames", "frames N [DT]", 1, 2, false, &ScriptRunner::Frames},
        {"wait", "wait SECONDS [DT]", 1, 2, false, &ScriptRunner::Wait},
        {"call", "call CLASS.OPERATION", 1, 1, false, &ScriptRunner::Call},
        {"click", "click NAME", 1, 1, false, &ScriptRunner::Click},
        {"tap", "tap X Y", 2, 2, false, &ScriptRunner::Tap},
        {"scroll", "scroll X Y DELTA", 3, 3, false, &ScriptRunner::Scroll},
        {"key", "key NAME", 1, 1, false, &ScriptRunner::PressKey},
        {"buttons", "buttons", 0, 0, false, &ScriptRunner::ListButtons},
        {"focused", "focused", 0, 0, false, &ScriptRunner::PrintFocused},
        {"type", "type NAME TEXT", 1, 2, true, &ScriptRunner::Type},
        {"get", "get NAME", 1, 1, false, &ScriptRunner::Get},
        {"set", "set NAME VALUE", 2, 2, true, &ScriptRunner::Set},
        {"dump player", "dump player", 0, 0, false, &ScriptRunner::DumpPlayer},
        {"text", "text NAME", 1, 1, false, &ScriptRunner::Inspect},
        {"shown", "shown NAME", 1, 1, false, &ScriptRunner::Inspect},
        {"active", "active NAME", 1, 1, false, &ScriptRunner::Inspect},
        {"sprite", "sprite NAME", 1, 1, false, &ScriptRunner::Inspect},
        {"sprites", "sprites NAME", 1, 1, false, &ScriptRunner::Inspect},
        {"tint", "tint NAME", 1, 1, false, &ScriptRunner::Inspect},
        {"interactable", "interactable NAME", 1, 1, false, &ScriptRunner::Inspect},
        {"bar", "bar NAME", 1, 1, false, &ScriptRunner::Inspect},
        {"children", "children NAME", 1, 1, false, &ScriptRunner::Inspect},
        {"scene", "scene", 0, 0, false, &ScriptRunner::PrintScene},
        {"pref get", "pref get KEY", 1, 1, false, &ScriptRunner::PrefGet},
        {"pref set", "pref set KEY int|float VALUE", 3, 3, false, &ScriptRunner::PrefSet},
        {"clock", "clock HH:MM", 1, 1, false, &ScriptRunner::SetClock},
        {"canvas", "canvas HEIGHT", 1, 1, false, &ScriptRunner::SetCanvas},
        {"focus lost", "focus lost", 0, 0, false, &ScriptRunner::LoseFocus},
        {"focus gained", "focus gained", 0, 0, false, &ScriptRunner::GainFocus},
        {"ad load-ok", "ad load-ok", 0, 0, false, &ScriptRunner::AdLoadOk},
        {"ad load-fail", "ad load-fail MESSAGE", 0, 1, true, &ScriptRunner::AdLoadFail},
        {"ad finish", "ad finish", 0, 0, false, &ScriptRunner::AdFinish},
        {"ad close", "ad close", 0, 0, false, &ScriptRunner::AdClose},
        {"ad state", "ad state", 0, 0, false, &ScriptRunner::AdState},
        {"log", "log", 0, 0, false, &ScriptRunner::PrintLog},
        {"announcements", "announcements", 0, 0, false, &ScriptRunner::PrintAnnouncements},
        {"quit", "quit", 0, 0, false, &ScriptRunner::Quit},
    };
    // The table is static, so the span stays valid after the return.
    return kCommands;
}

// Flushed after each line, so that a program talking to the game through a pipe gets the answer
// before it sends the next command.
void ScriptRunner::Print(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), out_);
    std::fputc('\n', out_);
    std::fflush(out_);
}

// Handlers write "return Fail(...)" to report and leave in one step; the script itself goes on,
// and Run's result tells of the failure at the end.
void ScriptRunner::Fail(std::string_view reason) {
    hadError_ = true;
    std::string line = "error: ";
    line += reason;
    Print(line);
}

// Returns 0 when every command succeeded, 1 when at least one failed, and 2 when reading the
// script broke off.
int ScriptRunner::Run(std::istream& in) {
    std::string line;
    line.reserve(256);
    try {
        // One byte more than the limit is kept, so that Execute can tell a line that is too long
        // from one that just fits, without storing all of it. The quit test comes first, so no
        // further line is awaited after quitting.
        while (!engine_.quitRequested() && ReadLine(in, line, kMaxLineBytes + 1)) {
            // Scripts with Windows line endings leave a '\r' here, which would otherwise become
            // part of the last word.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            Execute(line);
        }
    } catch (const std::ios_base::failure& e) {
        std::fprintf(stderr, "tapforge: cannot read the script: %s\n", e.code().message().c_str());
        return 2;
    }
    return hadError_ ? 1 : 0;
}

void ScriptRunner::Execute(std::string_view line) {
    if (line.size() > kMaxLineBytes) {
        return Fail("a line longer than " + std::to_string(kMaxLineBytes) + " bytes: " + QuoteStart(line));
    }
    std::string_view rest = line;
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
    if (rest.empty() || rest.front() == '#') return;
    // A command may write anything a component reads.
    engine_.MarkStateChange();
    const std::string_view first = NextWord(rest);

    // The command's row: by its first word, and for a family by its second too.
    const Command* command = nullptr;
    // Collects the second words of the family as the table is searched, for the error line: "pref"
    // alone yields "pref takes: get or set".
    std::string family;
    // The second word is taken from a copy, so that for a one-word command it is still in `rest`
    // as the first argument.
    std::string_view afterFirst = rest;
    const std::string_view second = NextWord(afterFirst);
    for (const Command& c : Commands()) {
        const std::size_t space = c.name.find(' ');
        if (c.name.substr(0, space) != first) continue;
        // A one-word command matches on its first word alone; whatever follows is its arguments.
        if (space == std::string_view::npos) {
            command = &c;
            break;
        }
        family += (family.empty() ? "" : " or ") + std::string(c.name.substr(space + 1));
        if (c.name.substr(space + 1) == second) {
            command = &c;
            // The second word belongs to the command's name, so the arguments start after it.
            rest = afterFirst;
            break;
        }
    }
    if (command == nullptr) {
        if (!family.empty()) return Fail(std::string(first) + " takes: " + family);
        return Fail("unknown command " + std::string(first));
    }

    Args args;
    args.command = command->name;
    // Free text counts as one of maxWords but is not split into words. For "type NAME TEXT" that
    // is 2 - 1 = 1 word, and the text is left in `rest`.
    const std::size_t words = command->maxWords - (command->restOfLine ? 1 : 0);
    for (std::size_t i = 0; i < words; ++i) {
        const std::string_view word = NextWord(rest);
        if (word.empty()) break;
        args.words[args.count++] = word;
    }
    if (command->restOfLine) {
        args.rest = rest;
        // Blank text is not counted. "type NAME" has a count of 1, which is its minimum, and so
        // sets an empty text; "set NAME" has 1 of 2 and is refused.
        if (!Trimmed(rest).empty()) ++args.count;
    } else if (!Trimmed(rest).empty()) {
        return Fail("too many words, expected: " + std::string(command->usage));
    }
    if (args.count < command->minWords) return Fail("missing words, expected: " + std::string(command->usage));
    (this->*command->run)(args);
    // Reached even when the handler reported an error, but not for a line refused above, which ran
    // nothing.
    engine_.BetweenFrames();
}

void ScriptRunner::Frame(const Args& a) {
    float dt = 0;
    // A missing argument is an empty word, which ParseDt turns into the default step.
    if (!ParseDt(a.words[0], dt)) return Fail("bad number");
    AdvanceFrames(1, dt);
}

void ScriptRunner::Frames(const Args& a) {
    long long n = 0;
    float dt = 0;
    if (!ParseNumber(a.words[0], n) || n < 0 || !ParseDt(a.words[1], dt)) return Fail("bad number");
    // Compared as a double because the limit is one; any count near the limit converts exactly.
    if (static_cast<double>(n) > kMaxFrames) return Fail("too many frames");
    AdvanceFrames(n, dt);
}

void ScriptRunner::Wait(const Args& a) {
    double seconds = 0;
    float dt = 0;
    // A zero step is refused for a positive wait, as time would never pass; it also keeps the
    // division below from dividing by zero. A wait of zero or less runs no frames.
    if (!ParseNumber(a.words[0], seconds) || !std::isfinite(seconds) || !ParseDt(a.words[1], dt) ||
        (dt <= 0.0f && seconds > 0.0)) {
        return Fail("bad number");
    }
    if (seconds > 0.0 && seconds / static_cast<double>(dt) > kMaxFrames) return Fail("too many frames");
    double passed = 0.0;
    // Runs whole frames until the time is reached, so it may overshoot: "wait 1 0.4" runs three
    // frames and passes 1.2 seconds.
    while (passed < seconds && !engine_.quitRequested()) {
        engine_.RunFrame(dt, Engine::Outside::Marked);  // the command itself is marked
        passed += static_cast<double>(dt);
    }
}

// Quitting is checked before each frame, so a long run ends with the frame that asked for it.
void ScriptRunner::AdvanceFrames(long long count, float dt) {
    for (long long i = 0; i < count && !engine_.quitRequested(); ++i) engine_.RunFrame(dt, Engine::Outside::Marked);
}

void ScriptRunner::Call(const Args& a) {
    std::string error;
    if (!CallOperation(engine_, a.words[0], error)) Fail(error);
}

// Reports its own errors, an unresolved name or the wrong kind of element, so callers only skip
// their work on null. `kind` carries its article, as in "a button", to complete the message. The
// name may be that of an element or of an object that carries one.
template <class T>
T* ScriptRunner::ElementNamed(std::string_view name, std::string_view kind) {
    std::string error;
    auto target = Resolve(engine_, name, error);
    if (!target) {
        Fail(error);
        return nullptr;
    }
    T* element = target->As<T>();
    if (element == nullptr) Fail(std::string(name) + " is not " + std::string(kind));
    return element;
}

void ScriptRunner::Click(const Args& a) {
    // Presses the named button directly, without a position, unlike Tap, which goes through
    // pointer input.
    if (Button* button = ElementNamed<Button>(a.words[0], "a button")) Print(button->Press() ? "ok" : "ignored");
}

void ScriptRunner::Tap(const Args& a) {
    float x = 0.0f;
    float y = 0.0f;
    if (!ParseNumber(a.words[0], x) || !ParseNumber(a.words[1], y) || !std::isfinite(x) || !std::isfinite(y)) {
        return Fail("bad number");
    }
    // Numbers are checked before this, so a bad line sends no input. The press and the release
    // happen at the same point with no frame between them.
    FollowScene();
    input_.PointerDown(x, y);
    Print(input_.PointerUp(x, y) ? "ok" : "ignored");
}

// Called before each kind of input, so that the input state forgets what the scene has hidden
// since the last one. The revision is remembered afterwards, which makes repeated input on an
// unchanged scene cheap.
void ScriptRunner::FollowScene() {
    if (engine_.visualRevision() == inputRevision_) return;
    input_.ForgetHidden();
    inputRevision_ = engine_.visualRevision();
}

void ScriptRunner::Scroll(const Args& a) {
    float x = 0.0f;
    float y = 0.0f;
    float delta = 0.0f;
    if (!ParseNumber(a.words[0], x) || !ParseNumber(a.words[1], y) || !ParseNumber(a.words[2], delta) ||
        !std::isfinite(x) || !std::isfinite(y) || !std::isfinite(delta)) {
        return Fail("bad number");
    }
    FollowScene();
    input_.ScrollAt(x, y, delta);
}

void ScriptRunner::PressKey(const Args& a) {
    const std::string_view key = KeyOfWord(a.words[0]);
    // An empty key means the word is not known; the error then lists the accepted words from the
    // same source as the lookup.
    if (key.empty()) {
        std::string words;
        for (const ScriptKey& k : ScriptKeys()) words += (words.empty() ? "" : ", ") + std::string(k.word);
        return Fail("unknown key " + std::string(a.words[0]) + ", expected one of: " + words);
    }
    FollowScene();
    input_.Key(key, false);
}

void ScriptRunner::SetCanvas(const Args& a) {
    float height = 0.0f;
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // refused too.
    if (!ParseNumber(a.words[0], height) || !(height >= Engine::kLaidOutHeight && height <= Engine::kTallestHeight)) {
        return Fail("bad height, expected " + ShortestText(Engine::kLaidOutHeight) + " to " +
                    ShortestText(Engine::kTallestHeight));
    }
    engine_.SetCanvasHeight(height);
}

void ScriptRunner::ListButtons(const Args&) {
    look_.ReachableButtons(engine_, {0.0f, 0.0f, layout::kCanvasWidth, layout::kCanvasHeight}, reachable_);
    std::string out = "[";
    for (const SceneRenderer::Reachable& r : reachable_) {
        // The opening bracket is already there, so a size above 1 means that an entry precedes
        // this one.
        if (out.size() > 1) out += ", ";
        out += "{\"path\": ";
        AppendJsonString(out, ObjectPath(*r.object));
        out += ", \"x\": " + ShortestText(r.x) + ", \"y\": " + ShortestText(r.y) +
               ", \"interactable\": " + (r.button->interactable() ? "true" : "false") + "}";
    }
    out += ']';
    Print(out);
}

void ScriptRunner::Type(const Args& a) {
    // The text is used untrimmed, unlike the value in Set, so spaces meant as input survive.
    // Invalid bytes are replaced before the text reaches the input.
    if (TextInput* input = ElementNamed<TextInput>(a.words[0], "a text input")) input->SetText(ToValidUtf8(a.rest));
}

void ScriptRunner::Get(const Args& a) {
    std::string error;
    auto target = Resolve(engine_, a.words[0], error);
    if (!target) return Fail(error);
    // A name can resolve to an object, element, sprite or list, none of which has a value to
    // print.
    if (!target->value) return Fail(std::string(a.words[0]) + " is not a number, flag, counter or text");
    Print(ValueText(*target->value));
}

void ScriptRunner::Set(const Args& a) {
    std::string error;
    auto target = Resolve(engine_, a.words[0], error);
    if (!target) return Fail(error);
    if (!target->value) return Fail(std::string(a.words[0]) + " is not a number, flag, counter or text");
    // Spaces around the value are dropped, so a text field cannot be given leading or trailing
    // spaces this way. Success prints nothing.
    const std::string_view value = Trimmed(a.rest);
    if (!SetValue(*target->value, value)) return Fail("bad value " + std::string(value));
}

void ScriptRunner::DumpPlayer(const Args&) {
    // The cast relies on the class name "Player" belonging to the Player type, as Resolve does.
    auto* player = static_cast<Player*>(engine_.FindComponent("Player"));
    if (player == nullptr) return Fail("no live Player in this scene");
    std::string out = "{";
    bool first = true;
    // The field table sets both the keys and their order, so a field added there appears here
    // without further change.
    for (const PlayerField& f : PlayerFields()) {
        if (!first) out += ',';
        first = false;
        AppendJsonString(out, f.name);
        out += ':';
        std::visit([&](auto member) { out += ValueJson(ValueField(&(player->*member))); }, f.member);
    }
    out += '}';
    Print(out);
}

// Serves all the commands that look at one named thing; the row's name picks the branch. The last
// part handles "children" without testing for it, so a new command sent here needs its own branch
// before that.
void ScriptRunner::Inspect(const Args& a) {
    const std::string_view command = a.command;
    const std::string_view name = a.words[0];
    std::string error;
    auto target = Resolve(engine_, name, error);
    if (!target) return Fail(error);
    const std::string n(name);
    if (command == "text") {
        if (Label* l = target->As<Label>()) return Print(JsonString(l->text()));
        if (TextInput* input = target->As<TextInput>()) return Print(JsonString(input->text()));
        return Fail(n + " is not a label");
    }
    if (command == "shown" || command == "active") {
        if (target->object == nullptr) return Fail(n + " is not a scene element");
        // "shown" takes the object's parents into account, "active" reads only its own flag; an
        // active object under an inactive parent gives 0 and 1.
        const bool on = command == "shown" ? target->object->activeInHierarchy() : target->object->activeSelf();
        return Print(on ? "1" : "0");
    }
    if (command == "sprite") {
        // Tested before the image, because a sprite field that holds nothing is still a valid
        // answer and prints null.
        if (target->isSprite) return Print(SpriteName(target->sprite));
        if (Image* image = target->As<Image>()) return Print(SpriteName(image->sprite()));
        return Fail(n + " is not an image or sprite");
    }
    if (command == "sprites") {
        if (target->spriteList == nullptr) return Fail(n + " is not a list of sprites");
        std::vector<std::string> names;
        names.reserve(target->spriteList->size());
        // An empty entry becomes an empty string and is not skipped, so positions in the output
        // match the indices in NAME[i].
        for (const Sprite* s : *target->spriteList) names.push_back(s != nullptr ? s->name : "");
        return Print(JsonStringArray(names));
    }
    if (command == "tint") {
        Image* image = target->As<Image>();
        if (image == nullptr) return Fail(n + " is not an image");
        const Color& c = image->tint();
        return Print(ShortestText(c.r) + " " + ShortestText(c.g) + " " + ShortestText(c.b) + " " + ShortestText(c.a));
    }
    if (command == "interactable") {
        Button* button = target->As<Button>();
        if (button == nullptr) return Fail(n + " is not a button");
        return Print(button->interactable() ? "1" : "0");
    }
    if (command == "bar") {
        Bar* bar = target->As<Bar>();
        if (bar == nullptr) return Fail(n + " is not a bar");
        // The maximum comes first, then the current value.
        return Print(ShortestText(bar->maxValue()) + " " + ShortestText(bar->value()));
    }
    // children
    if (target->object == nullptr) return Fail(n + " is not a scene element");
    Print(std::to_string(target->object->children().size()));
}

void ScriptRunner::PrintFocused(const Args&) {
    const Element* focused = engine_.keyFocus().focused();
    // Having nothing focused is a normal answer and not an error: a bare null, where a path would
    // be a quoted string.
    Print(focused != nullptr ? JsonString(ObjectPath(focused->gameObject())) : "null");
}

void ScriptRunner::PrintScene(const Args&) { Print(std::to_string(engine_.activeScene())); }

void ScriptRunner::PrefGet(const Args& a) {
    if (!IsValidPreferenceKey(a.words[0])) return Fail("bad preferences key");
    Print(engine_.preferences().Describe(a.words[0]));
}

void ScriptRunner::PrefSet(const Args& a) {
    const std::string_view key = a.words[0];
    const std::string_view kind = a.words[1];
    // The key is checked before the kind and the value, and nothing is stored unless all three are
    // good.
    if (!IsValidPreferenceKey(key)) return Fail("bad preferences key");
    if (kind == "int") {
        std::int32_t v = 0;
        if (!ParseNumber(a.words[2], v)) return Fail("bad number");
        engine_.preferences().SetInt(key, v);
    } else if (kind == "float") {
        float v = 0;
        if (!ParseNumber(a.words[2], v)) return Fail("bad number");
        engine_.preferences().SetFloat(key, v);
    } else {
        Fail("pref set takes: int or float");
    }
}

void ScriptRunner::SetClock(const Args& a) {
    ClockTime t;
    // The parser takes a C string and a view has no terminator, so the word is copied; the
    // temporary lives until the call has returned.
    if (!ParseClockTime(std::string(a.words[0]).c_str(), t)) return Fail("bad time, expected HH:MM");
    engine_.clock().Set(t);
}

void ScriptRunner::LoseFocus(const Args&) { engine_.SetFocus(false); }

void ScriptRunner::GainFocus(const Args&) { engine_.SetFocus(true); }

// The advert service acts only when told; what it then reports arrives between frames, at the
// end of the command.
void ScriptRunner::AdLoadOk(const Args&) {
    if (!engine_.localRewardedVideo().CompleteLoad()) Fail("no video load is pending");
}

void ScriptRunner::AdLoadFail(const Args& a) {
    if (!engine_.localRewardedVideo().FailLoad(std::string(a.rest))) Fail("no video load is pending");
}

void ScriptRunner::AdFinish(const Args&) {
    LocalRewardedVideo& ads = engine_.localRewardedVideo();
    // The state is checked first so that the two failures get different messages: no video at all,
    // or one that has already finished but is not yet closed.
    if (ads.state() != LocalRewardedVideo::State::Showing) return Fail("no video is showing");
    if (!ads.Finish()) Fail("the video has already played to its end");
}

void ScriptRunner::AdClose(const Args&) {
    if (!engine_.localRewardedVideo().Close()) Fail("no video is showing");
}

void ScriptRunner::AdState(const Args&) { Print(engine_.localRewardedVideo().StateName()); }

void ScriptRunner::PrintLog(const Args&) { Print(JsonStringArray(engine_.log().TakeRecent())); }

void ScriptRunner::PrintAnnouncements(const Args&) {
    Announcer& announcer = engine_.announcer();
    // Focus may have moved since the last frame, so the announcer catches up before its
    // announcements are collected.
    announcer.FollowFocus(engine_, engine_.time());
    std::vector<std::string> said;
    announcer.TakeSpoken(said);
    Print(JsonStringArray(said));
}

// Only asks the engine to quit; Run sees the request before reading the next line, so the rest of
// the script is not executed.
void ScriptRunner::Quit(const Args&) { engine_.Quit(); }

}  // namespace tf
