// Keeps the library non-empty while services are added.
