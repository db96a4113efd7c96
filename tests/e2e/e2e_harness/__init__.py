"""The end-to-end harness; test scripts import it as corvanta_e2e."""
