// Keeps the library non-empty while the driver is added.
