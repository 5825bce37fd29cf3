#pragma once

namespace tolvane {

enum class Face { Words, Numbers };

/// What laying out a text needs to know of the fonts.
class Typefaces {
 public:
  virtual ~Typefaces() = default;

  /// The width of a character, as a share of the font's size.
  virtual double advance(Face face, char32_t character) const = 0;
  virtual bool has(Face face, char32_t character) const = 0;
};

}  // namespace tolvane
