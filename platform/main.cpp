// The program's entry point. The window and the application come with the
// platform layer; until then the program reports what it would start.
#include <cstdio>

int main(int argc, char** argv) {
    (void)argc;
    std::printf("Zorvane: would start the game from %s\n", argv[0]);
    return 0;
}
