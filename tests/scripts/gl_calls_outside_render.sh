#!/usr/bin/env bash
# OpenGL belongs to render/ (and the context to platform/): fails, naming the
# file and line of each use, when another engine folder calls a gl function
# (glFoo( ... ), names a GL_ constant or includes an OpenGL header. Comments
# and string and character literals are not code and are skipped.
# Arguments: the game folder and the build folder (unused: the sources are
# the tree this script belongs to).
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
engine_folders="foundation gui script media warp game features puzzles"

sources=()
for folder in $engine_folders; do
  [ -d "$root/$folder" ] || continue
  while IFS= read -r -d '' file; do
    sources+=("$file")
  done < <(find "$root/$folder" -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.hpp' \
    -o -name '*.c' -o -name '*.inl' \) -print0 | sort -z)
done

if [ ${#sources[@]} -eq 0 ]; then
  echo "FAIL: no engine sources found under $root" >&2
  exit 1
fi

# Prints "file:line: code" for every use; the exit status is the use count
# (capped), so that set -e is not tripped by the command substitution.
uses=$(perl -e '
  use strict;
  use warnings;
  my ($root, @files) = @ARGV;
  my $found = 0;
  # Blanks a comment or literal, keeping its line breaks so that line
  # numbers stay right.
  sub blank { my $text = shift; $text =~ s/[^\n]/ /g; return $text; }
  for my $file (@files) {
    open(my $in, "<", $file) or die "$file: $!\n";
    local $/;
    my $text = <$in>;
    close($in);
    $text =~ s{ ( R"([^(\s"]*)\(.*?\)\2" | //[^\n]* | /\*.*?\*/ ) }{blank($1)}gsex;
    my $withStrings = $text;
    $text =~ s{ ( "(?:\\.|[^"\\\n])*" | \x27(?:\\.|[^\x27\\\n])*\x27 ) }{blank($1)}gex;
    my @code = split /\n/, $text, -1;
    my @raw = split /\n/, $withStrings, -1;
    (my $name = $file) =~ s{^\Q$root\E/}{};
    for my $i (0 .. $#code) {
      my $include = $raw[$i] =~ m{^\s*#\s*include\s*[<"](?:GL/|OpenGL/|SDL2?/SDL_opengl|SDL_opengl)};
      next unless $include || $code[$i] =~ m{\bgl[A-Z]\w*\s*\(|\bGL_[A-Z0-9_]+\b};
      (my $shown = $raw[$i]) =~ s/^\s+|\s+$//g;
      print "$name:", $i + 1, ": $shown\n";
      ++$found;
    }
  }
  exit($found > 100 ? 100 : $found);
' "$root" "${sources[@]}") || true
if [ -n "$uses" ]; then
  echo "$uses" >&2
  echo "FAIL: OpenGL used outside render/ and platform/ ($(echo "$uses" | wc -l) lines above);" \
    "ask ZoRenderer instead" >&2
  exit 1
fi
echo "gl calls outside render: ok (${#sources[@]} files checked)"
