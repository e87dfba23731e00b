// Embeds the king-and-pawn table, which tools/kpk writes: build/generate_kpk src/evaluation/kpk_bitbase.bin

    .section .rodata
    .globl kpkBitbase
    .type kpkBitbase, @object
kpkBitbase:
    .incbin "evaluation/kpk_bitbase.bin"
    .size kpkBitbase, . - kpkBitbase

// Without this note the linker would make the whole program's stack executable.
    .section .note.GNU-stack, "", @progbits
