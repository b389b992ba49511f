#include "toolkit/sdl/LabelFont.h"

#include <memory>
#include <string>

#include <fontconfig/fontconfig.h>

#include "toolkit/RuntimeError.h"

namespace toolkit::sdl {

namespace {

struct FcDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using PatternHandle = std::unique_ptr<FcPattern, FcDeleter>;

// The language whose letters a Windows character set carries; fontconfig
// matches coverage by language. Only the sets this program's fonts use.
const char* languageOf(int charset)
{
    switch (charset) {
    case 161:
        return "el";
    default:
        return nullptr;
    }
}

// The card asks fontconfig one question, once, so it loads a configuration
// of its own for it and lets go of it when the answer is in. The process's
// shared configuration belongs to whatever else in the process uses
// fontconfig (the title of a Wayland window's decorations is drawn with
// it), so the card neither keeps it alive nor ends it.
struct FcConfigDeleter {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
using ConfigHandle = std::unique_ptr<FcConfig, FcConfigDeleter>;

struct FontFile {
    std::string path;
    int index = 0;
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
};

FontFile findFontFile(const FontRecord& record)
{
    std::string wanted = "\"" + record.faceName + "\"";
    ConfigHandle config(FcInitLoadConfigAndFonts());
    if (!config)
        raiseError(ErrorCode::FontNotFound, wanted + ": fontconfig cannot start");

    PatternHandle pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(record.faceName.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightFromOpenType(record.weight));
    FcPatternAddInteger(pattern.get(), FC_SLANT, record.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    const char* language = languageOf(record.charset);
    if (language)
        FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(language));
    FcConfigSubstitute(config.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());

    FcResult result = FcResultNoMatch;
    PatternHandle match(FcFontMatch(config.get(), pattern.get(), &result));
    if (!match)
        raiseError(ErrorCode::FontNotFound, wanted + ": no font installed");

    // Where no installed font has the character set's letters, the closest
    // match is drawn all the same, as Windows' font mapper never refuses a
    // font: a caption in the wrong letters beats no card at all.
    FcChar8* path = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch)
        raiseError(ErrorCode::FontNotFound, wanted + ": the matching font has no file");
    FontFile file;
    file.path = reinterpret_cast<const char*>(path);
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.index);
    FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &file.weight);
    FcPatternGetInteger(match.get(), FC_SLANT, 0, &file.slant);
    return file;
}

}  // namespace

FontHandle openLabelFont(const FontRecord& record)
{
    FontFile file = findFontFile(record);
    // At 72 dots per inch FreeType's points are pixels, so the record's
    // pixel height (8.25 pt at 96 dpi = 11 px) is the em size asked for.
    FontHandle font(TTF_OpenFontIndexDPI(file.path.c_str(), record.pixelHeight(), file.index, 72, 72));
    if (!font)
        raiseError(ErrorCode::FontNotFound, file.path + ": " + TTF_GetError());

    // Where the family has no bold or italic face, the style is synthesised
    // as the Windows font mapper would.
    int style = TTF_STYLE_NORMAL;
    if (record.weight >= 600 && file.weight < FC_WEIGHT_DEMIBOLD)
        style |= TTF_STYLE_BOLD;
    if (record.italic && file.slant == FC_SLANT_ROMAN)
        style |= TTF_STYLE_ITALIC;
    if (record.underline)
        style |= TTF_STYLE_UNDERLINE;
    if (record.strikethrough)
        style |= TTF_STYLE_STRIKETHROUGH;
    TTF_SetFontStyle(font.get(), style);
    return font;
}

}  // namespace toolkit::sdl
