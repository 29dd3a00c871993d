/// The system's libraries are not built with ThreadSanitizer, which therefore misses two guards inside them: that of
/// the HTTP library's static tables, and the C library's lock on the time zone, which libzip asks for. Our own code,
/// handlers included, is still checked.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libcpp-httplib.so\n"
           "race:libzip.so\n";
}
