;create table T (A integer, B blob);
set term ^ ;
create procedure P (X integer) returns (Y integer) as
begin
  Y = :X * 2; /* a ; in a comment */
  suspend;
end^
set term ; ^
commit;
