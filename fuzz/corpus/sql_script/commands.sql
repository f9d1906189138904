;set blobfile 'data.lob';
insert into T (A, B) values (1, :h00000000_00000004);
connect 'x.fdb' user 'SYSDBA' password 'secret';
massiveinsert into T(A, B);
shell del "a b.tmp";
ignore errors on;
recalc_raw_dict_qlt RAW_DICT;
/* open
