// Links every layer whole (see tests/tools/CMakeLists.txt): building this program
// is the check; running it only starts and stops every layer's static data.
int main() { return 0; }
