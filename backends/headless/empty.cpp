// Keeps the library non-empty while the backend is added.
