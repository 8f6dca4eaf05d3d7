/*
 * Picks one font file, either the override path or the best match among the faces fontconfig lists
 * for a language. The lookup builds a pattern, lists the matching faces, ranks each one and sorts,
 * so the same set of installed fonts gives the same answer. Failures on the way leave as
 * FontError.
 */
#include "engine/render/text/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/DriverAllocations.h"

namespace engine::render {
namespace {

// These let unique_ptr release each fontconfig object with its own destroy function, also when
// FindFont throws halfway.
struct PatternDeleter { void operator()(FcPattern* p) const { FcPatternDestroy(p); } };
struct ObjectSetDeleter { void operator()(FcObjectSet* s) const { FcObjectSetDestroy(s); } };
struct FontSetDeleter { void operator()(FcFontSet* s) const { FcFontSetDestroy(s); } };
struct LangSetDeleter { void operator()(FcLangSet* s) const { FcLangSetDestroy(s); } };

// Takes the first value of the property, or an empty string when there is none. The pattern owns
// the characters, so they are copied out.
std::string GetString(FcPattern* pattern, const char* object) {
  FcChar8* value = nullptr;
  if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || value == nullptr) return {};
  return reinterpret_cast<const char*>(value);
}

// A face can carry several family names, for instance one per language, so each is compared. The
// match is exact, including case.
bool HasFamily(FcPattern* pattern, std::string_view family) {
  FcChar8* value = nullptr;
  for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &value) == FcResultMatch; ++i) {
    if (value != nullptr && family == reinterpret_cast<const char*>(value)) return true;
  }
  return false;
}

}  // namespace

FontFile FindFont(const FontQuery& query) {
  if (!query.overridePath.empty()) {
    // With an error code, a path that cannot be examined counts as no file and ends in FontError
    // instead of a filesystem exception.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(query.overridePath, ec)) {
      throw FontError(query.overridePath.string() + ": font file does not exist");
    }
    // An override uses face 0, even when the file is a collection.
    return FontFile{query.overridePath, 0, {}};
  }
  const IgnoreDriverAllocations configuration;  // fontconfig keeps its parsed configuration
  if (FcInit() != FcTrue) throw FontError("fontconfig: cannot load its configuration");

  std::unique_ptr<FcPattern, PatternDeleter> pattern(FcPatternCreate());
  std::unique_ptr<FcLangSet, LangSetDeleter> languages(FcLangSetCreate());
  FcLangSetAdd(languages.get(), reinterpret_cast<const FcChar8*>(query.language.c_str()));
  // The pattern stores its own copy, so languages still frees its set separately.
  FcPatternAddLangSet(pattern.get(), FC_LANG, languages.get());
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  // The listed fonts carry only the properties named here; one that is read below must be added to
  // this list as well. The null pointer ends the argument list.
  std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(
      FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FAMILY, FC_STYLE, FC_SPACING, static_cast<char*>(nullptr)));
  std::unique_ptr<FcFontSet, FontSetDeleter> fonts(FcFontList(nullptr, pattern.get(), objects.get()));
  if (!fonts || fonts->nfont == 0) {
    throw FontError("fontconfig: no installed font covers language \"" + query.language +
                    "\" (install fonts-wqy-microhei or set a font path)");
  }

  // Deterministic choice: the preferred family first, then proportional over monospaced,
  // regular style over others, then by file and face.
  struct Candidate {
    FontFile file;
    int rank;
  };
  std::vector<Candidate> candidates;
  for (int i = 0; i < fonts->nfont; ++i) {
    FcPattern* font = fonts->fonts[i];
    Candidate c;
    c.file.path = GetString(font, FC_FILE);
    if (c.file.path.empty()) continue;
    FcPatternGetInteger(font, FC_INDEX, 0, &c.file.faceIndex);
    c.file.family = GetString(font, FC_FAMILY);
    // Stays proportional when the face does not state its spacing, since a failed get leaves the
    // variable alone. faceIndex keeps its 0 in the same way.
    int spacing = FC_PROPORTIONAL;
    FcPatternGetInteger(font, FC_SPACING, 0, &spacing);
    const std::string style = GetString(font, FC_STYLE);
    // The weights 4, 2 and 1 let each criterion outweigh all the later ones together. A monospaced
    // bold face of the preferred family scores 0 + 2 + 1 = 3 and still beats a proportional
    // regular face of another family at 4.
    c.rank = (HasFamily(font, query.preferredFamily) ? 0 : 4) + (spacing == FC_PROPORTIONAL ? 0 : 2) +
             (style == "Regular" || style == "Book" || style.empty() ? 0 : 1);
    candidates.push_back(std::move(c));
  }
  if (candidates.empty()) throw FontError("fontconfig: fonts for \"" + query.language + "\" have no file path");
  std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    // Path and face index settle equal ranks, so the order in which fontconfig lists the fonts
    // does not matter.
    if (a.rank != b.rank) return a.rank < b.rank;
    if (a.file.path != b.file.path) return a.file.path < b.file.path;
    return a.file.faceIndex < b.file.faceIndex;
  });
  Log::Info("font: " + candidates.front().file.family + " from " + candidates.front().file.path.string());
  return candidates.front().file;
}

}  // namespace engine::render
