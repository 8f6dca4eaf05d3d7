// The one JSON reader of every file: nesting limited before the tree is built, every kind of
// bad text one typed error, and excerpts of bad values that never serialise more than they show.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/serial/Document.h"
#include "engine/serial/DocumentError.h"
#include "engine/serial/JsonText.h"

namespace {

using engine::JsonExcerpt;
using engine::JsonTextError;
using engine::ParseJsonText;
using nlohmann::json;

std::string Nested(std::size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); }

// {"k":{"k":...1}} with `levels` objects.
std::string Objects(std::size_t levels) {
  std::string text;
  for (std::size_t i = 0; i < levels; ++i) text += "{\"k\":";
  return text + "1" + std::string(levels, '}');
}

// What ParseJsonText says about `text` ("" when it reads it).
std::string Refusal(const std::string& text) {
  try {
    (void)ParseJsonText(text);
  } catch (const JsonTextError& e) {
    return e.what();
  }
  return "";
}

TEST(JsonText, NestingIsRefusedPastTheLimitBeforeTheTreeIsBuilt) {
  EXPECT_EQ(Refusal(Nested(engine::kMaxJsonDepth)), "") << "the limit itself is fine";
  EXPECT_NE(Refusal(Nested(engine::kMaxJsonDepth + 1)).find("nested deeper than 256 levels"), std::string::npos);
  // Deep enough to overflow the stack in any recursive copy, print or comparison of the tree.
  for (const std::string& deep : {Nested(200000), "{\"a\":" + Nested(300000) + "}", Objects(60000)}) {
    EXPECT_NE(Refusal(deep).find("nested deeper than"), std::string::npos) << deep.substr(0, 20);
  }
  // Objects count as levels as arrays do.
  EXPECT_EQ(Refusal(Objects(engine::kMaxJsonDepth)), "");
  EXPECT_NE(Refusal(Objects(engine::kMaxJsonDepth + 1)).find("nested deeper than"), std::string::npos);
}

TEST(JsonText, EveryKindOfBadTextIsOneTypedErrorWithoutTheLibrarysTag) {
  const struct {
    std::string text;
    std::string says;
  } cases[] = {
      {"{\"hold\":1e400}", "number overflow parsing '1e400'"},
      {"[1,", "parse error"},
      {"{\"a\":\"\xff\"}", "ill-formed UTF-8"},
      {"", "parse error"},
  };
  for (const auto& c : cases) {
    const std::string said = Refusal(c.text);
    EXPECT_NE(said.find(c.says), std::string::npos) << c.text << " -> " << said;
    EXPECT_EQ(said.find("[json.exception"), std::string::npos) << said;
    EXPECT_NO_THROW((void)json(said).dump()) << "the message is UTF-8 even when the text is not";
  }
  EXPECT_EQ(ParseJsonText("{\"a\":[1,2,{\"b\":null}]}"), json::parse("{\"a\":[1,2,{\"b\":null}]}"));
}

TEST(JsonText, AnErrorInATopLevelArrayNamesTheElementItWasReading) {
  const struct {
    std::string text;
    std::optional<std::size_t> element;
  } cases[] = {
      {R"([{"hold":1},{"hold":1e400}])", 1},
      {R"([{"a":[1,2]}, 3, [4], {"b":)" + Nested(300) + "}]", 3},
      {R"([1,2,3,)", 3},
      {R"({"a":1e400})", std::nullopt},
  };
  for (const auto& c : cases) {
    try {
      (void)ParseJsonText(c.text);
      ADD_FAILURE() << c.text << " was read";
    } catch (const JsonTextError& e) {
      EXPECT_EQ(e.element(), c.element) << c.text.substr(0, 40);
    }
  }
}

TEST(JsonText, DocumentsGoThroughTheLimitAndNameTheirFile) {
  try {
    (void)engine::ParseDocumentText("{\"name\":\"A\",\"children\":" + Nested(100000) + "}", "Deep.json");
    ADD_FAILURE() << "a document nested 100000 deep was read";
  } catch (const engine::DocumentError& e) {
    EXPECT_EQ(e.file(), "Deep.json");
    EXPECT_NE(std::string(e.what()).find("nested deeper than"), std::string::npos) << e.what();
  }
}

TEST(JsonText, AnExcerptIsCutShortAndOnlyWhatItShowsIsWritten) {
  EXPECT_EQ(JsonExcerpt(json{{"a", 1}}), R"({"a":1})");
  EXPECT_EQ(JsonExcerpt(json("abc")), "\"abc\"");

  json wide = json::array();
  for (int i = 0; i < 1000000; ++i) wide.push_back(i);
  const std::string cut = JsonExcerpt(wide, 40);
  EXPECT_EQ(cut.size(), 40u);
  EXPECT_EQ(cut.substr(0, 8), "[0,1,2,3");
  EXPECT_EQ(cut.substr(37), "...");

  // Built in code, past any parse limit: an excerpt stops at its budget, not at the bottom.
  json deep;
  json* at = &deep;
  for (int i = 0; i < 100000; ++i) {
    *at = json::array({nullptr});
    at = &(*at)[0];
  }
  const std::string deepCut = JsonExcerpt(deep, 200);
  EXPECT_LE(deepCut.size(), 200u);
  EXPECT_EQ(deepCut.substr(0, 4), "[[[[");

  // A long text is cut on a character, so the excerpt stays UTF-8.
  std::string chinese;
  for (int i = 0; i < 100; ++i) chinese += "会车";
  const std::string cutText = JsonExcerpt(json(chinese), 41);
  EXPECT_LE(cutText.size(), 41u);
  EXPECT_NO_THROW((void)json(cutText).dump()) << "valid UTF-8";
}

}  // namespace
