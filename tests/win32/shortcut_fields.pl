#!/usr/bin/perl
# Prints the fields of a Windows shortcut (.lnk) that say what it starts and
# where: "target PATH" (the link's local base path) and "workdir PATH", one a
# line, as the shell link binary format stores them.
# Usage: shortcut_fields.pl FILE.lnk
use strict;
use warnings;
use Encode qw(decode);

open(my $in, '<:raw', $ARGV[0]) or die "cannot read $ARGV[0]: $!\n";
my $data = do { local $/; <$in> };
die "not a shortcut\n" unless length($data) >= 0x4c && unpack('V', $data) == 0x4c;

my $flags = unpack('V', substr($data, 0x14, 4));
my $at = 0x4c;
$at += 2 + unpack('v', substr($data, $at, 2)) if $flags & 0x01;    # HasLinkTargetIDList
if ($flags & 0x02) {                                                 # HasLinkInfo
  my ($size, $header, $info_flags, $volume, $base) = unpack('V5', substr($data, $at, 20));
  if ($info_flags & 1) {
    my $path = substr($data, $at + $base);
    $path =~ s/\0.*//s;
    print "target $path\n";
  }
  $at += $size;
}
my $unicode = $flags & 0x80;
# The strings that follow, each a count of characters and the characters.
for my $field ([0x04, 'name'], [0x08, 'relative'], [0x10, 'workdir'], [0x20, 'arguments'], [0x40, 'icon']) {
  next unless $flags & $field->[0];
  my $count = unpack('v', substr($data, $at, 2));
  my $bytes = $unicode ? 2 * $count : $count;
  my $text = substr($data, $at + 2, $bytes);
  $text = decode($unicode ? 'UTF-16LE' : 'latin1', $text);
  $text =~ s/\0.*//s;
  binmode(STDOUT, ':utf8');
  print "$field->[1] $text\n";
  $at += 2 + $bytes;
}
